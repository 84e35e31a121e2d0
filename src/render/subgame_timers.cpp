/*
 * Routes subgame timer ticks to the current subgame of each kind. Each kind has one weak slot,
 * indexed by the enum's value. StartSubgameTimer makes a timer whose callback carries its own id.
 * SubgameTimerProc then updates the slot's subgame only while that subgame reports the same id, so
 * ticks from a replaced subgame's timer do nothing.
 */
#include "render/subgame_timers.h"

#include <array>

#include "base/global_variables.h"
#include "base/vb_text.h"
#include "platform/platform.h"

namespace quibbo {
namespace {

std::array<std::weak_ptr<Subgame>, 4>& CurrentSubgames() {
    // There are four slots, one for each SubgameKind value, kept in a function-local static.
    static std::array<std::weak_ptr<Subgame>, 4> current;
    return current;
}

std::weak_ptr<Subgame>& Slot(SubgameKind kind) {
    return CurrentSubgames()[static_cast<std::size_t>(kind)];
}

}  // namespace

int SubgameUpdateInterval(SubgameKind kind) {
    switch (kind) {
        case SubgameKind::Puzzle:
            return 100;
        case SubgameKind::Bobbler:
            return 75;
        case SubgameKind::BallAndPaddle:
            return 50;
        case SubgameKind::Shooter:
            return EqualsNoCase(g_strDifficulty, "Hard") ? 50 : 60;
    }
    // This is reached only by a value outside the enum.
    return 100;
}

void SetCurrentSubgame(SubgameKind kind, std::weak_ptr<Subgame> subgame) {
    Slot(kind) = std::move(subgame);
}

std::shared_ptr<Subgame> CurrentSubgame(SubgameKind kind) {
    return Slot(kind).lock();
}

TimerId StartSubgameTimer(SubgameKind kind) {
    // The id is shared with the callback because it is known only after SetTimer returns.
    auto id = std::make_shared<TimerId>(0);
    *id = Platform().timers().SetTimer(SubgameUpdateInterval(kind),
                                       [kind, id] { SubgameTimerProc(kind, *id); });
    return *id;
}

void SubgameTimerProc(SubgameKind kind, TimerId id) {
    const auto subgame = CurrentSubgame(kind);
    if (subgame && subgame->UpdateTimerID() == id) {
        subgame->UpdateGameData();
    }
}

}  // namespace quibbo
