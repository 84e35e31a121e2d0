#include "platform/vb_random.h"

#include <cmath>

#include "platform/platform.h"

namespace quibbo {
namespace {

constexpr std::uint32_t kMask24 = 0xFFFFFF;

std::uint32_t Mix(std::uint32_t a, std::uint32_t b) {
    std::uint32_t x = a * 0x9E3779B1u ^ (b + 0x7F4A7C15u + (a << 6) + (a >> 2));
    x ^= x >> 15;
    x *= 0x2C1B3C6Du;
    x ^= x >> 12;
    return x;
}

}  // namespace

void VbRandom::SetBaseSeed(std::uint32_t baseSeed) {
    m_baseSeed = baseSeed;
    m_state = Mix(baseSeed, 0) & kMask24;
}

void VbRandom::Randomize() {
    const auto now = static_cast<std::uint32_t>(Platform().timers().NowMs());
    // The sequence so far goes into the new seed, as VB's Randomize keeps part
    // of its old state: reseeding twice in one millisecond (the arcade games
    // reseed for every cell they make) still moves on to new numbers.
    m_state = Mix(m_baseSeed ^ m_state, now) & kMask24;
}

float VbRandom::Rnd() {
    m_state = (m_state * 16598013u + 12820163u) & kMask24;
    return static_cast<float>(m_state) / 16777216.0f;
}

int VbRandom::Between(int low, int high) {
    const int span = high - low + 1;
    const int step = static_cast<int>(std::floor(static_cast<double>(Rnd()) * span));
    return low + (step < span ? step : span - 1);
}

}  // namespace quibbo
