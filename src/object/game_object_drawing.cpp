// Drawing the object's frames and its children.

#include "object/bitmap_object.h"
#include "object/game_object.h"

namespace quibbo {

void GameObject::LoadPicture() {}
void GameObject::ReleasePicture() {}
bool GameObject::HasPicture() const {
    return !m_bNoPicture && !m_PictureName.empty();
}
bool GameObject::PicturePixelIsTransparent(std::int32_t, std::int32_t) {
    return false;
}
void GameObject::Refresh(DeviceContext&, Int16, Int16) {}
void GameObject::RefreshDirectXDD(Surface&, Int16, Int16) {}
std::unique_ptr<BitmapObject> GameObject::GetFrameAsObject(const std::string&) {
    return nullptr;
}

}  // namespace quibbo
