#pragma once
// The paintings a title keeps between runs, in \Info\GlobalReferences\Canvas.

namespace quibbo {

// The titles that keep paintings between runs.
bool TitleHasCanvasPictures();
// Every painting in \Info\GlobalReferences\Canvas becomes the blank canvas again.
void ResetCanvasPictures();

}  // namespace quibbo
