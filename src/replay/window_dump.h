#pragma once
// Every window, shown or hidden, and under each its controls indented two
// spaces, one a line: KIND NAME key=value ... [| CAPTION].

#include <string>

namespace quibbo {

class WindowList;

std::string DumpWindows(const WindowList& windows);

}  // namespace quibbo
