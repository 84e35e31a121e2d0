#pragma once
// Copying runs of pixels. Keyed copies move many short runs (a sprite's row
// holds one or two), so the moves are inline instead of a library call each:
// 16-byte moves on every x86-64, 32-byte moves where the processor has them.

#include <immintrin.h>

#include <cstring>

#include "gfx/color_ref.h"

namespace quibbo::blit {

// Long runs go to the library, which picks its own best moves.
inline constexpr int kLibraryCopyPixels = 128;

struct Sse2Copier {
    static void Copy(PixelValue* to, const PixelValue* from, int count) {
        if (count >= kLibraryCopyPixels) {
            std::memcpy(to, from, static_cast<std::size_t>(count) * sizeof(PixelValue));
        } else if (count >= 4) {
            // Four pixels a move; the last move may overlap the one before it.
            for (int i = 0; i + 4 < count; i += 4) {
                _mm_storeu_si128(reinterpret_cast<__m128i*>(to + i),
                                 _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + i)));
            }
            _mm_storeu_si128(reinterpret_cast<__m128i*>(to + count - 4),
                             _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + count - 4)));
        } else {
            for (int i = 0; i < count; ++i) {
                to[i] = from[i];
            }
        }
    }
};

struct Avx2Copier {
    // Moves of 8 pixels from the front and from the back of the run, as many
    // as its size class needs: the branches are few and well predicted.
    [[gnu::target("avx2")]] static void Move8(PixelValue* to, const PixelValue* from) {
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(to),
                            _mm256_loadu_si256(reinterpret_cast<const __m256i*>(from)));
    }

    [[gnu::target("avx2")]] static void Copy(PixelValue* to, const PixelValue* from, int count) {
        if (count < 8) {
            Sse2Copier::Copy(to, from, count);
        } else if (count <= 16) {
            Move8(to, from);
            Move8(to + count - 8, from + count - 8);
        } else if (count <= 32) {
            Move8(to, from);
            Move8(to + 8, from + 8);
            Move8(to + count - 16, from + count - 16);
            Move8(to + count - 8, from + count - 8);
        } else if (count <= 64) {
            Move8(to, from);
            Move8(to + 8, from + 8);
            Move8(to + 16, from + 16);
            Move8(to + 24, from + 24);
            Move8(to + count - 32, from + count - 32);
            Move8(to + count - 24, from + count - 24);
            Move8(to + count - 16, from + count - 16);
            Move8(to + count - 8, from + count - 8);
        } else {
            std::memcpy(to, from, static_cast<std::size_t>(count) * sizeof(PixelValue));
        }
    }
};

}  // namespace quibbo::blit
