#include "object/game_object_picture_verbs.h"

#include "object/game_object.h"

namespace quibbo {

// Seams until the drawing surfaces are in the engine: nothing is drawn yet.
void FillPicture(GameObject&, const std::string&, const std::string&, const std::string&) {}
void RecolourPicture(GameObject&, const std::string&, const std::string&, const std::string&) {}
void CopyPictureToCanvas(GameObject&) {}

}  // namespace quibbo
