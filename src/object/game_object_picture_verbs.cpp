#include "object/game_object_picture_verbs.h"

#include <optional>

#include "base/vb_math.h"
#include "gfx/color_ref.h"
#include "gfx/rect.h"
#include "gfx/surface.h"
#include "object/game_object.h"
#include "script/script_location.h"

namespace quibbo {
namespace {

// Transparent picture pixels are this grey, whatever the colour key says.
constexpr PixelValue kTransparentGrey = 0x00C8C8C8;
constexpr int kCanvasSize = 512;

CanvasCopier& Copier() {
    static CanvasCopier copier;
    return copier;
}

// The three colour words as one pixel value; none (and a diagnostic) unless
// each is a whole number from 0 to 255.
std::optional<PixelValue> ColourValue(GameObject& object, const std::string& red,
                                      const std::string& green, const std::string& blue) {
    PixelValue value = 0;
    for (const std::string* word : {&red, &green, &blue}) {
        const std::optional<Int16> byte = ParseInt16Rounded(*word);
        if (!byte || *byte < 0 || *byte > 255) {
            ReportScriptProblem("object " + object.ObjectName(),
                                "the colour \"" + red + " " + green + " " + blue +
                                    "\" is not three numbers from 0 to 255; it is ignored");
            return std::nullopt;
        }
        value = (value << 8) | static_cast<PixelValue>(*byte);
    }
    return value;
}

// The object's area of its picture, cut to the picture (an object may be
// larger than the picture it shows).
Rect PictureArea(GameObject& object, const Surface& picture) {
    return Rect{0, 0, object.width(), object.height()}.Intersect(picture.Bounds());
}

}  // namespace

void FillPicture(GameObject& object, const std::string& red, const std::string& green,
                 const std::string& blue) {
    const std::shared_ptr<Surface> picture = object.PictureSurface();
    const std::optional<PixelValue> colour = ColourValue(object, red, green, blue);
    if (!picture || !colour) {
        return;
    }
    picture->BltColorFill(PictureArea(object, *picture), *colour);
}

void RecolourPicture(GameObject& object, const std::string& red, const std::string& green,
                     const std::string& blue) {
    const std::shared_ptr<Surface> picture = object.PictureSurface();
    const std::optional<PixelValue> colour = ColourValue(object, red, green, blue);
    // Pixels are taken as four bytes: blue, green, red and a fourth that stays.
    if (!picture || !colour || picture->pixelFormat().bitsPerPixel != 32) {
        return;
    }
    const Rect area = PictureArea(object, *picture);
    LockedRect locked;
    if (area.IsEmpty() || picture->Lock(area, locked) != BltResult::DD_OK) {
        return;
    }
    for (int y = 0; y < locked.height; ++y) {
        auto* row = reinterpret_cast<PixelValue*>(locked.bits +
                                                  static_cast<std::ptrdiff_t>(y) * locked.pitch);
        for (int x = 0; x < locked.width; ++x) {
            if ((row[x] & kPixelColorBits) != kTransparentGrey) {
                row[x] = (row[x] & ~kPixelColorBits) | *colour;
            }
        }
    }
    picture->Unlock();
}

void SetCanvasCopier(CanvasCopier copier) {
    Copier() = std::move(copier);
}

void CopyPictureToCanvas(GameObject& object) {
    const std::shared_ptr<Surface> picture = object.PictureSurface();
    const auto& frames = object.CurrentFrames();
    if (!picture || frames.empty() || !Copier()) {
        return;
    }
    const AnimationFrame& frame = *frames.back();
    const Rect source{frame.textureX, frame.textureY, frame.textureX + frame.width,
                      frame.textureY + frame.height};
    const double offsetX = (kCanvasSize - object.width()) / 2.0;
    const double offsetY = RoundHalfEven((kCanvasSize - object.height()) / 2.0);
    // The copier may run content of its own: keep the picture while it works.
    Copier()(*picture, source, offsetX, offsetY);
}

}  // namespace quibbo
