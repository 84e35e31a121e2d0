#pragma once
// The message verbs that work on an object's picture surface: "fillcolor",
// "changebitmapcolor" and "copytocanvas". An object without a picture surface
// (the GDI mode, or no picture) is left as it is.

#include <string>

namespace quibbo {

class GameObject;

// Fills (0, 0)-(width, height) of the picture with red, green and blue.
void FillPicture(GameObject& object, const std::string& red, const std::string& green,
                 const std::string& blue);
// Gives every pixel of that area that is not the transparent grey the one colour.
void RecolourPicture(GameObject& object, const std::string& red, const std::string& green,
                     const std::string& blue);
// Hands the last current frame's part of the picture to the global canvas,
// centred on its 512 by 512 picture.
void CopyPictureToCanvas(GameObject& object);

}  // namespace quibbo
