// The object's picture, and drawing its frames and its children.

#include "base/global_variables.h"
#include "base/string_functions.h"
#include "base/vb_text.h"
#include "gfx/bit_blt.h"
#include "gfx/device_context.h"
#include "gfx/frame_size.h"
#include "gfx/surface.h"
#include "object/bitmap_object.h"
#include "object/game_object.h"
#include "object/global_pictures.h"
#include "platform/picture_file.h"
#include "render/graphics_device.h"

namespace quibbo {
namespace {

// A picture name containing this word names a shared picture held by the registry.
constexpr const char* kGlobalPictureWord = "globalpicture_";

// Cuts [low, high) to [0, limit), moving the source's ends by as much.
void ClipSpan(int& low, int& high, int& sourceLow, int& sourceHigh, int limit) {
    // Example: low -5, high 30, source 10 to 45, limit 20; low becomes 0 and the source's low end
    // 15; high becomes 20 and the source's high end 45 - 10 = 35.
    if (low < 0) {
        sourceLow -= low;
        low = 0;
    }
    if (high > limit) {
        sourceHigh -= high - limit;
        high = limit;
    }
}

bool DrawsPicture(const std::string& pictureName) {
    // An empty name or "nothing" in any case draws no frames; the children are still drawn.
    return !pictureName.empty() && !EqualsNoCase(pictureName, "nothing");
}

}  // namespace

void GameObject::LoadPicture() {
    // The name is swapped for the shared picture's file; outside the full-screen mode it then
    // falls through and loads that file into this object's own device context.
    if (ContainsNoCase(m_PictureName, kGlobalPictureWord)) {
        const auto shared = FindGlobalPicture(SF_remove(m_PictureName, kGlobalPictureWord));
        if (!shared) {
            return;  // a name the registry does not hold: no picture
        }
        m_PictureName = shared->m_strObjectPicture;
        if (g_bDirectDraw) {
            m_ptrPictureSurface = shared->m_ptrPictureDD;
            // The shared surface already holds the file; it needs refilling only when lost.
            if (m_ptrPictureSurface && m_ptrPictureSurface->IsLost()) {
                RefillPicture(*m_ptrPictureSurface, g_strAppPath + m_PictureName);
            }
            return;
        }
    }
    if (g_bDirectDraw) {
        m_ptrPictureSurface = LoadKeyedPicture(g_strAppPath + m_PictureName);
        return;
    }
    // The device context is made compatible with m_DrawingSurface as it stands at this call.
    if (const auto bitmap = LoadImageA(g_strAppPath + m_PictureName)) {
        m_PictureHandle = CreateCompatibleDC(m_DrawingSurface);
        m_PictureHandle->SelectObject(bitmap);
    }
}

void GameObject::ReleasePicture() {
    m_PictureHandle.reset();
    m_ptrPictureSurface.reset();
}

bool GameObject::HasPicture() const {
    // Each mode keeps the picture in a different place, so only that one is checked.
    return g_bDirectDraw ? m_ptrPictureSurface != nullptr : m_PictureHandle != nullptr;
}

bool GameObject::PicturePixelIsTransparent(std::int32_t x, std::int32_t y) {
    // The full-screen mode keeps pictures on surfaces and tests by rectangles alone.
    if (g_bDirectDraw || !m_PictureHandle) {
        return false;
    }
    return m_PictureHandle->GetPixel(x, y) == kTransparentColor;
}

// Each frame is placed at the object's position plus the frame's offset plus the parent's offset,
// clipped to kFrameWidth by kFrameHeight. Children get this object's xpos and ypos as their
// offset.
void GameObject::RefreshDirectXDD(Surface& surface, Int16 offsetX, Int16 offsetY) {
    if (!m_Visible) {
        return;
    }
    if (DrawsPicture(m_PictureName) && m_ptrPictureSurface) {
        for (const auto& frame : m_cCurrentFrames) {
            Rect dest{ApplyScreenOffset(m_xpos, frame->ScreenX) + offsetX,
                      ApplyScreenOffset(m_ypos, frame->ScreenY) + offsetY, 0, 0};
            dest.right = dest.left + frame->width;
            dest.bottom = dest.top + frame->height;
            Rect source{frame->textureX, frame->textureY, frame->textureX + frame->width,
                        frame->textureY + frame->height};
            // Cut to the frame; the source's edges move by as much.
            ClipSpan(dest.left, dest.right, source.left, source.right, kFrameWidth);
            ClipSpan(dest.top, dest.bottom, source.top, source.bottom, kFrameHeight);
            if (frame->IsVirt) {
                source = {0, 0, 1, 1};  // one pixel stretched over the frame
            }
            const BltResult result =
                surface.Blt(dest, *m_ptrPictureSurface, source, DDBLT_KEYSRC | DDBLT_WAIT);
            // Only a lost surface is refilled; that frame is not drawn again on this pass.
            if (result == BltResult::DDERR_SURFACELOST) {
                RefillPicture(*m_ptrPictureSurface, g_strAppPath + m_PictureName);
            }
        }
    }
    for (const auto& child : m_Children.Items()) {
        if (child->Visible()) {
            child->RefreshDirectXDD(surface, m_xpos, m_ypos);
        }
    }
}

// The window mode copies each frame whole with SRCCOPY: no clipping, no colour key, and nothing
// special for virtual frames.
void GameObject::Refresh(DeviceContext& surface, Int16 offsetX, Int16 offsetY) {
    if (!m_Visible) {
        return;
    }
    if (DrawsPicture(m_PictureName) && m_PictureHandle) {
        for (const auto& frame : m_cCurrentFrames) {
            BitBlt(surface, ApplyScreenOffset(m_xpos, frame->ScreenX) + offsetX,
                   ApplyScreenOffset(m_ypos, frame->ScreenY) + offsetY, frame->width,
                   frame->height, *m_PictureHandle, frame->textureX, frame->textureY,
                   RasterOp::SRCCOPY);
        }
    }
    for (const auto& child : m_Children.Items()) {
        if (child->Visible()) {
            child->Refresh(surface, m_xpos, m_ypos);
        }
    }
}

// Null when the frame is unknown or no picture is loaded; the device context is used first when
// both exist.
std::unique_ptr<BitmapObject> GameObject::GetFrameAsObject(const std::string& framename) {
    const auto frame = QueryFrameState(framename);
    if (!frame) {
        return nullptr;
    }
    auto bitmap = std::make_unique<BitmapObject>();
    if (m_PictureHandle) {
        bitmap->GenerateBitmap(*m_PictureHandle, frame->width, frame->height, frame->textureX,
                               frame->textureY);
    } else if (m_ptrPictureSurface) {
        // The full-screen mode keeps no device context: copy from the surface.
        bitmap->GenerateBitmap(*m_ptrPictureSurface, frame->width, frame->height,
                               frame->textureX, frame->textureY);
    } else {
        return nullptr;
    }
    return bitmap;
}

}  // namespace quibbo
