#pragma once
// The message verbs that work on an object's picture surface: "fillcolor",
// "changebitmapcolor" and "copytocanvas". An object without a picture surface
// (the GDI mode, or no picture) is left as it is.

#include <functional>
#include <string>

namespace quibbo {

class GameObject;
class Surface;
struct Rect;

// Fills (0, 0)-(width, height) of the picture with red, green and blue.
void FillPicture(GameObject& object, const std::string& red, const std::string& green,
                 const std::string& blue);
// Gives every pixel of that area that is not the transparent grey the one colour.
void RecolourPicture(GameObject& object, const std::string& red, const std::string& green,
                     const std::string& blue);

// The global canvas's CopyToCanvas: copies `source` of the picture onto the
// canvas picture at the offsets.
using CanvasCopier =
    std::function<void(Surface& picture, const Rect& source, double offsetX, double offsetY)>;
// The canvas sets this once it exists; until then "copytocanvas" copies nothing.
void SetCanvasCopier(CanvasCopier copier);

// Hands the last current frame's part of the picture to the canvas copier,
// centred by the object's size on the 512 by 512 canvas.
void CopyPictureToCanvas(GameObject& object);

}  // namespace quibbo
