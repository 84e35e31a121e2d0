#pragma once
// Pictures any object may share by name: loaded once at start-up, each on a
// surface keyed with the transparent colour.

#include <functional>
#include <memory>
#include <string>

#include "base/keyed_list.h"

namespace quibbo {

class Surface;

struct PictureReference {
    std::string m_strName;
    std::string m_strObjectPicture;  // the picture file, relative to the install folder
    std::shared_ptr<Surface> m_ptrPictureDD;
};

extern KeyedList<std::shared_ptr<PictureReference>> g_cGlobalPictures;

// Records of a name, a picture path and an unused line in \Info\globalpictures.txt.
void LoadGlobalPictures(const std::function<void()>& tick = {});
std::shared_ptr<PictureReference> FindGlobalPicture(const std::string& name);

// A bitmap file as a surface keyed with the transparent colour; none (reported)
// when it cannot be read. `path` has the install folder in front.
std::shared_ptr<Surface> LoadKeyedPicture(const std::string& path);
// Fills the surface again from its file after it was lost.
bool RefillPicture(Surface& surface, const std::string& path);

}  // namespace quibbo
