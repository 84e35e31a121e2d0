/*
 * Keeps an animation's frame sets and steps them together. Each set has its own position and done
 * flag; UpdateAnimationPos moves them all, and GetCurrAnimationPos reads the names at their
 * positions.
 */
#include "object/animation_state.h"

#include <algorithm>

#include "base/vb_text.h"

namespace quibbo {

int AnimationState::GetNumFrames() const {
    std::size_t most = 0;
    for (const auto& set : m_sets) {
        most = std::max(most, set.frames.size());
    }
    return static_cast<int>(most);
}

void AnimationState::AddFrameSet(std::vector<std::string> frameset) {
    // The set copies m_bLoop now, so SetLoopState only affects sets added after it.
    m_sets.push_back({std::move(frameset), 0, m_bLoop, false});
}

void AnimationState::SetLoopState(const std::string& value) {
    m_bLoop = EqualsNoCase(value, "loop");
}

bool AnimationState::IsLoopDone() const {
    return std::all_of(m_sets.begin(), m_sets.end(), [](const FrameSet& s) { return s.done; });
}

void AnimationState::Reset() {
    for (auto& set : m_sets) {
        set.position = 0;
        set.done = false;
    }
}

void AnimationState::UpdateAnimationPos() {
    if (IsLoopDone()) {
        return;
    }
    // Sets already done keep advancing while any other set is not; a three-frame non-looping set
    // goes 0, 1, 2, 0 and is done on reaching 0.
    for (auto& set : m_sets) {
        if (set.frames.empty()) {
            set.done = true;
            continue;
        }
        set.position = static_cast<Int16>((set.position + 1) % static_cast<int>(set.frames.size()));
        if (set.position == 0 && !set.loops) {
            set.done = true;
        }
    }
}

void AnimationState::EnumerateAllFrames(std::vector<std::string>& frameList) const {
    for (const auto& set : m_sets) {
        frameList.insert(frameList.end(), set.frames.begin(), set.frames.end());
    }
}

std::vector<std::string> AnimationState::GetCurrAnimationPos() const {
    std::vector<std::string> names;
    for (const auto& set : m_sets) {
        // Empty sets are skipped, so the result can hold fewer names than there are sets.
        if (!set.frames.empty()) {
            names.push_back(set.frames[static_cast<std::size_t>(set.position)]);
        }
    }
    return names;
}

}  // namespace quibbo
