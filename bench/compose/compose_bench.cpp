// How fast the engine composes a frame, against SDL2's colour-keyed blits of
// the same frame (run-length encoded and not) and against memcpy of the bytes
// the frame writes. Ends with the two ratio lines.

#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "compose_scene.h"
#include "gfx/frame_size.h"
#include "support/best_times.h"

namespace quibbo::bench {
namespace {

// Draws each layer in drawing order at its own position and at full size: the destination
// rectangle is the picture's size. DDBLT_KEYSRC makes pixels equal to the picture's colour key
// leave the frame unchanged.
void ComposeQuibbo(const ComposeScene& scene, Surface& frame) {
    for (const Placed& layer : scene.layers) {
        const Surface& picture = *layer.picture;
        frame.Blt({layer.x, layer.y, layer.x + picture.width(), layer.y + picture.height()},
                  picture, picture.Bounds(), DDBLT_KEYSRC | DDBLT_WAIT);
    }
}

// The same pictures as SDL surfaces, keyed alike.
class SdlScene {
public:
    // Builds one SDL surface per layer in the same 32-bit XRGB format as the frame. The flag
    // chooses whether every layer surface is run-length encoded.
    SdlScene(const ComposeScene& scene, bool runLengthEncoded) {
        m_frame = SDL_CreateRGBSurfaceWithFormat(0, kFrameWidth, kFrameHeight, 32,
                                                 SDL_PIXELFORMAT_XRGB8888);
        for (const Placed& layer : scene.layers) {
            const Surface& picture = *layer.picture;
            SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(
                0, picture.width(), picture.height(), 32, SDL_PIXELFORMAT_XRGB8888);
            for (int y = 0; y < picture.height(); ++y) {
                // Copies row by row because the SDL surface's pitch need not equal width * 4. Only
                // width * 4 bytes of each row are pixels.
                std::memcpy(static_cast<std::uint8_t*>(surface->pixels) + y * surface->pitch,
                            picture.Row(y), picture.width() * 4);
            }
            // Dereferences the picture's colour key, so every layer picture must have one.
            // MakeComposeScene sets one on each.
            SDL_SetColorKey(surface, SDL_TRUE, *picture.ColorKey());
            SDL_SetSurfaceRLE(surface, runLengthEncoded ? 1 : 0);
            m_layers.push_back({surface, SDL_Rect{layer.x, layer.y, picture.width(), picture.height()}});
        }
    }
    // Each SdlScene owns its frame and layer surfaces and frees them all here.
    ~SdlScene() {
        for (auto& [surface, rect] : m_layers) {
            SDL_FreeSurface(surface);
        }
        SDL_FreeSurface(m_frame);
    }

    // Blits whole surfaces in layer order. Copying the stored rectangle on each call keeps it
    // unclipped for the next frame.
    void Compose() {
        for (auto& [surface, rect] : m_layers) {
            SDL_Rect where = rect;  // SDL writes the clipped rectangle back
            SDL_BlitSurface(surface, nullptr, m_frame, &where);
        }
    }

    // Finds the row by its pitch in bytes, then indexes pixels within it. There is no bounds
    // check, so x and y must lie inside the frame.
    PixelValue Pixel(int x, int y) const {
        return reinterpret_cast<const PixelValue*>(static_cast<const std::uint8_t*>(m_frame->pixels) +
                                                   y * m_frame->pitch)[x];
    }

private:
    SDL_Surface* m_frame = nullptr;
    std::vector<std::pair<SDL_Surface*, SDL_Rect>> m_layers;
};

// Compares every pixel, masked with kPixelColorBits so only colour bits count. It reports the
// first mismatch and returns false.
bool SameFrame(const Surface& ours, const SdlScene& theirs, const char* what) {
    for (int y = 0; y < kFrameHeight; ++y) {
        for (int x = 0; x < kFrameWidth; ++x) {
            if ((ours.Pixel(x, y) & kPixelColorBits) != (theirs.Pixel(x, y) & kPixelColorBits)) {
                std::fprintf(stderr, "compose: %s differs at (%d, %d)\n", what, x, y);
                return false;
            }
        }
    }
    return true;
}

}  // namespace
}  // namespace quibbo::bench

int main(int argc, char** argv) {
    using namespace quibbo;
    using namespace quibbo::bench;
    const ComposeScene scene = MakeComposeScene();
    Surface frame(kFrameWidth, kFrameHeight);
    SdlScene sdlRle(scene, true);
    SdlScene sdlPlain(scene, false);

    // Each renderer composes the frame once, and the frames must match before anything is timed.
    // If they don't, main returns 1 without timing.
    ComposeQuibbo(scene, frame);
    sdlRle.Compose();
    sdlPlain.Compose();
    if (!SameFrame(frame, sdlRle, "SDL2 with RLE") || !SameFrame(frame, sdlPlain, "SDL2 without RLE")) {
        return 1;
    }
    std::printf("compose: %zu layers, sprites %.0f %% transparent, %zu destination bytes; "
                "the three frames are identical\n",
                scene.layers.size(), scene.transparentShare * 100, scene.destinationBytes);

    // The memcpy baseline copies as many bytes as the frame writes after clipping, but as one
    // contiguous copy.
    std::vector<std::uint8_t> from(scene.destinationBytes, 1);
    std::vector<std::uint8_t> to(scene.destinationBytes, 0);

    benchmark::Initialize(&argc, argv);
    // Each body gets 7 repetitions of at least 0.2 s each. ClobberMemory after every call makes
    // the frame writes count as observed.
    const auto add = [](const char* name, auto body) {
        benchmark::RegisterBenchmark(name, [body](benchmark::State& state) {
            for (auto _ : state) {
                body();
                benchmark::ClobberMemory();
            }
        })->Repetitions(7)->Unit(benchmark::kMicrosecond)->MinTime(0.2);
    };
    add("compose/quibbo", [&] { ComposeQuibbo(scene, frame); });
    add("compose/sdl2_rle", [&] { sdlRle.Compose(); });
    add("compose/sdl2_plain", [&] { sdlPlain.Compose(); });
    add("compose/memcpy", [&] { std::memcpy(to.data(), from.data(), to.size()); });

    BestTimes reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    const double ours = reporter.Best("compose/quibbo");
    // The better of the two SDL modes is the one quibbo is compared against.
    const double sdlBest = std::min(reporter.Best("compose/sdl2_rle"), reporter.Best("compose/sdl2_plain"));
    std::printf("sdl2-rle/memcpy = %.2f, sdl2-plain/memcpy = %.2f\n",
                reporter.Best("compose/sdl2_rle") / reporter.Best("compose/memcpy"),
                reporter.Best("compose/sdl2_plain") / reporter.Best("compose/memcpy"));
    // Below 1 means quibbo composes faster. For example, 120 µs against 150 µs prints 0.800.
    std::printf("ratio compose quibbo/sdl2-best = %.3f\n", ours / sdlBest);
    std::printf("ratio compose quibbo/memcpy = %.3f\n", ours / reporter.Best("compose/memcpy"));
    return 0;
}
