/*
 * Plays the brick game. BuildCells lays out a random grid of bricks and makes a ball and a paddle.
 * Each Tick updates the bricks, ends the game as won once none is visible, bounces the ball off
 * the paddle, moves both, and handles a lost ball. A lost ball costs a life and moves the game to
 * phase 2, which holds back ticks until "restartgame" sets phase 1 again. Pointer moves give the
 * paddle its x goal.
 */
#include "arcade/play_area_object_bkr.h"

#include "arcade/arcade_random.h"
#include "base/vb_text.h"

namespace quibbo {
namespace {

constexpr const char* kReplayGame = "replaygame";
constexpr const char* kRestartGame = "restartgame";

std::string BrickDataFile(Int16 i) {
    // The first divisor that fits wins: brick 12 takes cell1, 10 takes cell2, 8 takes cell3, 9
    // takes cell4 and 7 takes cell5.
    const int number = i % 6 == 0 ? 1 : i % 5 == 0 ? 2 : i % 4 == 0 ? 3 : i % 3 == 0 ? 4 : 5;
    return "\\cell" + std::to_string(number) + "data.txt";
}

}  // namespace

// The column is i mod a and the row is i/d rounded by CInt: i=10, a=5, d=5 gives x=0*50+100=100
// and y=CInt(2.0)*50=100.
PlayAreaObject_Bkr::Place PlayAreaObject_Bkr::BrickPlace(Int16 i, Int16 a, Int16 d) {
    return {static_cast<Int16>((i % a) * 50 + 100),
            static_cast<Int16>(CInt(static_cast<double>(i) / d) * 50)};
}

void PlayAreaObject_Bkr::BuildCells() {
    // Cleared first, so a ball or paddle that cannot be made stays null and is caught below.
    m_ptrBall.reset();
    m_ptrPaddle.reset();
    const std::string folder = CellFolder();
    BuildBricks(folder);
    m_ptrBall = MakeCell<CellObject_BBall>("shot", "shot1", folder + "\\balldata.txt");
    if (m_ptrBall) {
        AddDrawnObject(m_ptrBall);
        m_ptrBall->Setxpos(300);
        m_ptrBall->Setypos(300);
        m_ptrBall->TurnOn();
    }
    m_ptrPaddle =
        MakeCell<CellObject_Blinker>("paddle", "paddle1", folder + "\\paddledata.txt", true);
    if (m_ptrPaddle) {
        AddDrawnObject(m_ptrPaddle);
        m_ptrPaddle->Setxpos(350);
        m_ptrPaddle->Setypos(kPaddleRow);
        // Until the pointer moves, the paddle stays where it was put.
        m_ptrPaddle->SetGoal(350, kPaddleRow);
        m_ptrPaddle->TurnOn();
    }
    // Tick uses the ball and the paddle without checking them, and an unplayable game ends in
    // UpdateGameData before Tick runs.
    if (CellObjects().empty() || !m_ptrBall || !m_ptrPaddle) {
        MarkUnplayable(CellObjects().empty() ? "no brick could be made"
                       : !m_ptrBall          ? "there is no ball"
                                             : "there is no paddle");
    }
}

void PlayAreaObject_Bkr::BuildBricks(const std::string& folder) {
    ReseedFromClock();
    Int16 a = RoundedRandom(10, 1);
    // Fewer than 3 columns becomes 5.
    if (a < 3) {
        a = 5;
    }
    const Int16 b = RoundedRandom(9, 1);
    // The row divisor is at least 5.
    const Int16 d = b > 4 ? b : 5;
    for (Int16 i = 1; i <= kBricks; ++i) {
        const auto brick = MakeCell<CellObject_Blinker>("cell1", "cell" + std::to_string(i),
                                                        folder + BrickDataFile(i));
        // A brick whose data file is missing is skipped, and its place is left empty.
        if (!brick) {
            continue;
        }
        AddCell(brick);
        const Place place = BrickPlace(i, a, d);
        brick->Setxpos(place.x);
        brick->Setypos(place.y);
        brick->SetVisible(true);
        brick->TurnOn();
    }
}

void PlayAreaObject_Bkr::Tick() {
    // Bricks in the "bad" state stay visible while fading, so the game is won only once the last
    // one has faded.
    bool brickSeen = false;
    for (const CellPtr& cell : Snapshot()) {
        auto* brick = dynamic_cast<CellObject_Blinker*>(cell.get());
        if (brick && brick->Visible()) {
            brickSeen = true;
            TickBrick(*brick);
        }
    }
    if (!brickSeen) {
        EndGame(true);
        return;  // the end took the ball and the paddle away
    }
    // The paddle bounce is worked out before the ball moves, from where the ball and paddle stand
    // now.
    if (m_ptrBall->DidWeHitCell(*m_ptrPaddle)) {
        m_ptrBall->ChangeDirection(*m_ptrPaddle, m_ptrBall->GetHDisposition());
    }
    m_ptrBall->Update();
    m_ptrPaddle->Update();
    if (m_ptrBall->DidWeHitTheGutter()) {
        LoseBall();
    }
}

void PlayAreaObject_Bkr::TickBrick(CellObject_Blinker& brick) {
    if (brick.CurrentState() == "bad") {
        brick.m_nExpiredTicks = AddInt16(brick.m_nExpiredTicks, 1);
        // A brick that was hit is hidden on the tick its count first goes past kFadeTicks.
        if (brick.m_nExpiredTicks > kFadeTicks) {
            brick.SetVisible(false);
        }
    } else if (m_ptrBall->DidWeHitCell(brick)) {
        brick.ProcessState("bad");
        brick.RunSound("bounce");
        m_ptrBall->ChangeDirection(brick, m_ptrBall->GetHDisposition());
        SendMessage(*m_ptrBall, "specialeffect_flowerfireworks", this);
    }
}

void PlayAreaObject_Bkr::LoseBall() {
    m_ptrBall->RunSound("hit");
    m_ptrBall->ResetBall();
    const Int16 livesBefore = Lives();
    DecrementLife(1);
    // The game ends only when the ball is lost with exactly one life left; otherwise it waits for
    // a replay.
    if (livesBefore == 1) {
        EndGame(false);
    } else {
        WaitForReplay();
    }
}

void PlayAreaObject_Bkr::WaitForReplay() {
    // Phase 2 holds back ticks in UpdateGameData until "restartgame" sets phase 1.
    SetPhase(2);
    TellParent(*this, "showobj_replay");
}

bool PlayAreaObject_Bkr::TakesGameMessage(const std::string& message) {
    return ContainsNoCase(message, kReplayGame) || ContainsNoCase(message, kRestartGame);
}

bool PlayAreaObject_Bkr::HandleGameMessage(const std::string& message) {
    if (ContainsNoCase(message, kReplayGame)) {
        WaitForReplay();
        return true;
    }
    // The ball was already put back at (300, 300) by ResetBall, so play resumes from there.
    if (ContainsNoCase(message, kRestartGame)) {
        SetPhase(1);
        return true;
    }
    return false;
}

void PlayAreaObject_Bkr::GameMouse(Int16 X, Int16, const std::string& action) {
    // Only pointer moves steer the paddle, and only across; its row stays fixed.
    if (ContainsNoCase(action, "mouseover") && m_ptrPaddle) {
        m_ptrPaddle->SetGoal(X, kPaddleRow);
    }
}

}  // namespace quibbo
