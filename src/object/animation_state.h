#pragma once
// A named animation: frame sets that advance together on one timer.

#include <string>
#include <vector>

#include "base/vb_math.h"

namespace quibbo {

class AnimationState {
public:
    std::string Name;
    Int16 Interval = 0;  // milliseconds between frames

    // The largest number of frames in any set.
    int GetNumFrames() const;
    // Appends a set at position 0, not done, with the current loop flag.
    void AddFrameSet(std::vector<std::string> frameset);
    bool GetLoopState() const { return m_bLoop; }
    // "loop" loops; anything else does not.
    void SetLoopState(const std::string& value);
    // True when every set is done.
    bool IsLoopDone() const;
    void Reset();
    // Every set one frame on; a non-looping set that wraps round is done.
    void UpdateAnimationPos();
    void EnumerateAllFrames(std::vector<std::string>& frameList) const;
    // The name at each set's current position, set by set.
    std::vector<std::string> GetCurrAnimationPos() const;

    std::size_t FrameSetCount() const { return m_sets.size(); }

private:
    struct FrameSet {
        std::vector<std::string> frames;
        Int16 position = 0;
        bool loops = false;
        bool done = false;
    };

    bool m_bLoop = false;
    std::vector<FrameSet> m_sets;
};

}  // namespace quibbo
