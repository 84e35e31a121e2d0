/*
 * Builds the one benchmark frame the same way on every run. A fixed-seed generator draws an opaque
 * background, sixty 64-pixel sprites each with a round body and an off-centre round hole, and a
 * 32-pixel cursor, all keyed on kKey. Drawn pixels are moved off the key so that only the intended
 * pixels turn transparent. MakeComposeScene places the first ten sprites at fixed positions past
 * the frame edges and the rest at random. It then sums the bytes each layer covers after clipping,
 * and the sprites' transparent share.
 */
#include "compose_scene.h"

#include <cstdint>

#include "gfx/color_ref.h"
#include "gfx/frame_size.h"

namespace quibbo::bench {
namespace {

// The colour key of every surface in the scene. Opaque never returns it.
constexpr PixelValue kKey = 0x00C8C8C8;

// A fixed sequence, so every run composes the same frame.
class Lcg {
public:
    std::uint32_t Next() {
        // Unsigned arithmetic wraps modulo 2^32. Returning the top 24 bits drops the low bits,
        // whose periods are short in a generator of this kind.
        m_state = m_state * 1664525u + 1013904223u;
        return m_state >> 8;
    }
    // limit must be positive. The result lies in 0 to limit - 1.
    int Below(int limit) { return static_cast<int>(Next() % static_cast<std::uint32_t>(limit)); }

private:
    std::uint32_t m_state = 12345;
};

PixelValue Opaque(Lcg& random) {
    PixelValue value = random.Next() & kPixelColorBits;
    // Flipping the lowest bit turns the key into a neighbouring colour, so no drawn pixel can
    // match the key.
    return value == kKey ? value ^ 1 : value;
}

std::shared_ptr<Surface> Background(Lcg& random) {
    auto picture = std::make_shared<Surface>(kFrameWidth, kFrameHeight);
    for (int y = 0; y < kFrameHeight; ++y) {
        for (int x = 0; x < kFrameWidth; ++x) {
            picture->MutableRow(y)[x] = Opaque(random);
        }
    }
    picture->SetColorKey(kKey);
    return picture;
}

// A round body with a round hole: transparent outside the body and in the hole.
std::shared_ptr<Surface> Sprite(Lcg& random, int size, int& transparent) {
    auto picture = std::make_shared<Surface>(size, size);
    const int centre = size / 2;
    // For size 64 the body radius is 30 and the hole radius is 12. The hole's centre lies
    // Below(16) - 8, so -8 to 7 pixels, off the centre at 32 on each axis.
    const int body = size * 15 / 32;
    const int holeX = centre + random.Below(size / 4) - size / 8;
    const int holeY = centre + random.Below(size / 4) - size / 8;
    const int hole = size * 6 / 32;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const int dx = x - centre;
            const int dy = y - centre;
            const int hx = x - holeX;
            const int hy = y - holeY;
            // A pixel is transparent when it lies outside the body's circle or strictly inside the
            // hole's circle.
            const bool clear = dx * dx + dy * dy > body * body || hx * hx + hy * hy < hole * hole;
            picture->MutableRow(y)[x] = clear ? kKey : Opaque(random);
            // The counter belongs to the caller and adds up over every sprite drawn with it.
            transparent += clear ? 1 : 0;
        }
    }
    picture->SetColorKey(kKey);
    return picture;
}

std::size_t VisibleBytes(int x, int y, int width, int height) {
    const Rect visible =
        Rect{x, y, x + width, y + height}.Intersect({0, 0, kFrameWidth, kFrameHeight});
    // Clips the layer to the frame. A sprite at (-20, 100) keeps 44 by 64 pixels, which is 11264
    // bytes.
    return visible.IsEmpty() ? 0 : static_cast<std::size_t>(visible.Width()) * visible.Height() * 4;
}

}  // namespace

ComposeScene MakeComposeScene() {
    Lcg random;
    ComposeScene scene;
    scene.layers.push_back({Background(random), 0, 0});
    int transparent = 0;
    constexpr int kSprites = 60;
    constexpr int kOffFrame = 10;
    // Partly off: past each edge and corner in turn.
    const Point offFrame[kOffFrame] = {{-20, 100}, {770, 200}, {300, -30}, {400, 560}, {-40, -40},
                                       {780, 570}, {-10, 400}, {760, 20},  {100, 580}, {500, -50}};
    for (int i = 0; i < kSprites; ++i) {
        Point at = i < kOffFrame ? offFrame[i]
                                 : Point{random.Below(kFrameWidth - 64), random.Below(kFrameHeight - 64)};
        scene.layers.push_back({Sprite(random, 64, transparent), at.x, at.y});
    }
    // The share is taken over the sixty sprites only. It is computed before the cursor is drawn,
    // so the cursor's transparent pixels, though added to the counter, are left out.
    scene.transparentShare = transparent / double(kSprites * 64 * 64);
    scene.layers.push_back({Sprite(random, 32, transparent), 390, 290});  // the cursor
    // Every layer is counted, including the full-frame background.
    for (const Placed& layer : scene.layers) {
        scene.destinationBytes +=
            VisibleBytes(layer.x, layer.y, layer.picture->width(), layer.picture->height());
    }
    return scene;
}

}  // namespace quibbo::bench
