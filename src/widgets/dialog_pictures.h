#pragma once
// The pictures a title gives its dialogs: \Info\Dialogs\<form>\<name>.bmp, or
// \Info\Dialogs\<name>.bmp shared by every dialog (the caption buttons, OK).

#include <memory>
#include <string_view>

namespace quibbo {

class Surface;

// Null, quietly, when the title has no such picture (or it cannot be read,
// which is reported).
std::shared_ptr<Surface> LoadDialogPicture(std::string_view form, std::string_view name);

}  // namespace quibbo
