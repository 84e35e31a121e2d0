#pragma once
// The update timers of the subgames. Each kind of subgame has one current
// object, which stores itself when it starts its timer; a tick reaches it only
// while it still holds the ticking id. Subgames go on in the background.

#include <memory>

#include "platform/timer_service.h"

namespace quibbo {

enum class SubgameKind { Puzzle, Bobbler, BallAndPaddle, Shooter };

// What a puzzle or play area shows its update timer.
class Subgame {
public:
    virtual ~Subgame() = default;
    // The puzzle's PuzzleUpdateTimerID, a play area's GameUpdateTimerID.
    virtual TimerId UpdateTimerID() const = 0;
    virtual void UpdateGameData() = 0;
};

// 100, 75 and 50 ms; the shooter 50 ms when the difficulty is "Hard", else 60.
int SubgameUpdateInterval(SubgameKind kind);

// Held weakly: a released subgame is never called.
void SetCurrentSubgame(SubgameKind kind, std::weak_ptr<Subgame> subgame);
std::shared_ptr<Subgame> CurrentSubgame(SubgameKind kind);

// Makes a timer at the kind's interval whose ticks go to SubgameTimerProc.
TimerId StartSubgameTimer(SubgameKind kind);
void SubgameTimerProc(SubgameKind kind, TimerId id);

}  // namespace quibbo
