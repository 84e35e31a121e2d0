#pragma once
// The VB-style random generator: a 24-bit linear congruential sequence.
// Randomize seeds it from the engine clock mixed with a base seed, so the game
// differs from run to run while a replay with a fixed base seed repeats exactly.

#include <cstdint>

namespace quibbo {

class VbRandom {
public:
    explicit VbRandom(std::uint32_t baseSeed = 1) { SetBaseSeed(baseSeed); }

    // Restarts the sequence from the base seed alone.
    void SetBaseSeed(std::uint32_t baseSeed);
    // Reseeds from the timer service's clock, the base seed and the sequence so far.
    void Randomize();
    // A number in [0, 1).
    float Rnd();
    // A whole number in [low, high].
    int Between(int low, int high);

private:
    std::uint32_t m_baseSeed = 1;
    std::uint32_t m_state = 0;
};

}  // namespace quibbo
