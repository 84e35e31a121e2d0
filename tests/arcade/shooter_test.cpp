// The shooter: its files, its cells, the shots of both sides, the sway of the
// enemies, hits, lives and the ends.

#include "arcade/play_area_object_shtr.h"

#include <gtest/gtest.h>

#include "support/arcade_fixture.h"

namespace quibbo {
namespace {

// Shooter tests share these files: the cannon is 40 by 20, an enemy 60 by 30 and a shot 4 by 12.
// The list names them in that order, which the broken-files cases show the game relies on, and the
// default formation holds one enemy at (300,100).
class ShooterTest : public testing::ArcadeFixture {
protected:
    void SetUp() override {
        ArcadeFixture::SetUp();
        WriteCellData("cannon.txt", {40, 20});
        WriteCellData("enemy.txt", {60, 30});
        WriteCellData("shot.txt", {4, 12});
        install.Write("Info/game/Area/list.txt",
                      Lines("\\Info\\game\\cannon.txt\n\\Info\\game\\enemy.txt\n"
                            "\\Info\\game\\shot.txt"));
        Formations("300 100 *");
    }

    // Each call overwrites shooterdata.txt, so tests and table cases can swap formations before an
    // area is made.
    void Formations(const std::string& text) {
        install.Write("Info/shooterdata.txt", Lines(text));
        UseLayer();
    }

    // The cell file's fourth line points at the list through <CurrentDirectory>; its number and
    // flag are both 0.
    std::shared_ptr<PlayAreaObject_Shtr> TurnedOn() {
        auto area = MakeArea<PlayAreaObject_Shtr>(
            "playareashooter", "shooter\n0\n0\n<CurrentDirectory>\\list.txt\nnothing\nnothing");
        screen->TurnOn();
        return area;
    }

    // Started, with the opening volley of spent shots gone, the cannon moved
    // aside, and the enemies standing still and holding their fire.
    std::shared_ptr<PlayAreaObject_Shtr> Ready() {
        auto area = TurnedOn();
        SendMessage(*area, "startgame", nullptr);
        // Moving the mouse to x 700 puts the cannon at 700, which the cannon-hit test asserts,
        // well away from the enemy at 300.
        area->UpdateGameObject(700, 300, "handmouseover");
        for (const auto& cell : area->CellObjects()) {
            if (auto* enemy = dynamic_cast<CellObject_Shooter*>(cell.get());
                enemy && !enemy->IsGoodCell()) {
                // A sway speed of 0 holds each enemy at its goal, and odds of 0 stop it firing, so
                // only the test's own EnemyFire calls send enemy shots.
                enemy->SetSwaySpeed(0);
                enemy->SetFiringOdds(0);
            }
        }
        // Five ticks are more than the two the opening volley needs to leave the board.
        Tick(*area, 5);
        return area;
    }

    // Keeps only the shot cells, in cell order, using dynamic_pointer_cast to skip the enemies and
    // the cannon.
    static std::vector<std::shared_ptr<CellObject_Shot>> Shots(PlayArea& area) {
        std::vector<std::shared_ptr<CellObject_Shot>> shots;
        for (const auto& cell : area.CellObjects()) {
            if (auto shot = std::dynamic_pointer_cast<CellObject_Shot>(cell)) {
                shots.push_back(shot);
            }
        }
        return shots;
    }
    // The shot that `fire` sent off.
    template <typename Fire>
    static std::shared_ptr<CellObject_Shot> FiredShot(PlayArea& area, Fire fire) {
        // Shots are reused from a fixed set, so the fired one is found as the first shot that was
        // hidden before fire() and visible after it; nullptr means no shot left.
        const auto before = Shots(area);
        std::vector<bool> visible;
        for (const auto& shot : before) {
            visible.push_back(shot->Visible());
        }
        fire();
        for (std::size_t i = 0; i < before.size(); ++i) {
            if (!visible[i] && before[i]->Visible()) {
                return before[i];
            }
        }
        return nullptr;
    }
    // Adding a bool counts 1 for each visible shot, so the result is the number of shots in
    // flight.
    static int InFlight(PlayArea& area) {
        int count = 0;
        for (const auto& shot : Shots(area)) {
            count += shot->Visible();
        }
        return count;
    }
};

// Numbers come in X Y pairs, separated by any whitespace, and a star closes each formation.
// Trailing pairs with no star are dropped. In 10 x 30 40, both 10 and x are dropped and the pair
// after them is kept. A lone X is dropped, and 1e9, which is out of 16-bit range, leaves the
// second formation empty. An empty file gives no formations and no diagnostic.
TEST_F(ShooterTest, FormationsArePairsClosedByAStar) {
    const struct {
        const char* text;
        std::vector<std::vector<std::pair<double, double>>> formations;
        const char* diagnostic;
    } cases[] = {
        {"10 20 30 40 * 50 60 *", {{{10, 20}, {30, 40}}, {{50, 60}}}, nullptr},
        {"10 20\n30\t40 *\n  50 60 *", {{{10, 20}, {30, 40}}, {{50, 60}}}, nullptr},
        {"10 20 30 40 * 50 60", {{{10, 20}, {30, 40}}}, "belong to no formation"},
        {"10 x 30 40 *", {{{30, 40}}}, "shooterdata.txt:1: \"x\" is not a 16-bit number"},
        {"10 20 30 *", {{{10, 20}}}, "an X without its Y"},
        {"1 2 *\n1e9 2 *", {{{1, 2}}, {}}, "shooterdata.txt:2:"},
        {"", {}, nullptr},
    };
    for (const auto& c : cases) {
        diagnostics.clear();
        Formations(c.text);
        const auto formations = ReadFormations(g_strAppPath + "\\Info\\shooterdata.txt");
        std::vector<std::vector<std::pair<double, double>>> pairs;
        for (const auto& formation : formations) {
            pairs.emplace_back();
            for (const auto& place : formation) {
                pairs.back().emplace_back(place.X, place.Y);
            }
        }
        EXPECT_EQ(pairs, c.formations) << c.text;
        if (c.diagnostic) {
            EXPECT_TRUE(DiagnosedAbout(c.diagnostic)) << c.text;
        } else {
            EXPECT_TRUE(diagnostics.empty()) << c.text;
        }
    }
}

// Cells are ordered enemies, then ten shots, then the cannon. Enemies are named cell21, cell22 and
// so on, 200.6 becomes an XGoal of 201, and the cannon cell111 aims for (400,535). Lives start at
// 2, and everything stays hidden until startgame.
TEST_F(ShooterTest, EnemiesThenTenShotsThenTheCannonAllHiddenUntilTheStart) {
    Formations("100 50 200.6 50 300 50 *");
    auto area = TurnedOn();
    ASSERT_EQ(area->CellObjects().size(), 3u + 10u + 1u);
    const auto& cells = area->CellObjects();
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(cells[i]->ObjectName(), "cell2" + std::to_string(i + 1));
        EXPECT_EQ(cells[i]->ObjectType(), "cell2");
        EXPECT_FALSE(cells[i]->IsGoodCell());
        EXPECT_EQ(cells[i]->YGoal(), 50);
    }
    EXPECT_EQ(cells[1]->XGoal(), 201);
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(cells[3 + i]->ObjectName(), "shot" + std::to_string(i + 1));
        EXPECT_TRUE(cells[3 + i]->IsGoodCell());
    }
    EXPECT_EQ(cells.back()->ObjectName(), "cell111");
    EXPECT_EQ(cells.back()->ObjectType(), "cell1");
    EXPECT_EQ(cells.back()->XGoal(), 400);
    EXPECT_EQ(cells.back()->YGoal(), 535);
    EXPECT_EQ(area->Lives(), 2);
    for (const auto& cell : cells) {
        EXPECT_FALSE(cell->Visible());
    }
    SendMessage(*area, "startgame", nullptr);
    for (const auto& cell : cells) {
        EXPECT_TRUE(cell->Visible());
    }
    // The shots, shown at their start point, fly up and are gone at the second tick.
    Tick(*area);
    EXPECT_EQ(InFlight(*area), 10);
    Tick(*area);
    EXPECT_EQ(InFlight(*area), 0);
    EXPECT_EQ(cells.back()->xpos(), 400);
}

// The click at 400 fires from 400 with the fire sound, and a rising shot loses 12 per tick: at
// step 44 it is at 535 - 528 = 7. The next tick takes it to -5, past the top, so it is hidden.
TEST_F(ShooterTest, APlayersShotClimbsTwelveAPixelsATickUntilItLeavesTheTop) {
    auto area = Ready();
    sounds.clear();
    const auto shot = FiredShot(*area, [&] { area->UpdateGameObject(400, 300, "handmouseclick"); });
    ASSERT_TRUE(shot);
    EXPECT_EQ(sounds, std::vector<std::string>{"fire.wma"});
    for (int step = 0; step < 45; ++step) {
        Tick(*area);
        EXPECT_EQ(shot->ypos(), 535 - 12 * step);
        EXPECT_EQ(shot->xpos(), 400);
        ASSERT_TRUE(shot->Visible()) << step;
    }
    Tick(*area);
    EXPECT_EQ(shot->ypos(), -5);
    EXPECT_FALSE(shot->Visible());
}

// After a shot, the clicks on the next four ticks fire nothing and do not restart the wait, since
// the click after the fifth tick fires. Eight enemy shots then fill the ten shared shots, and once
// all ten are in flight a player click is silent and EnemyFire adds nothing.
TEST_F(ShooterTest, AfterAShotThePlayerWaitsFiveTicksAndTenShotsAreTheMost) {
    auto area = Ready();
    area->UpdateGameObject(700, 300, "handmouseclick");
    const auto fire = [&] {
        const int before = InFlight(*area);
        area->UpdateGameObject(700, 300, "handmouseclick");
        return InFlight(*area) > before;
    };
    for (int tick = 0; tick < 4; ++tick) {
        Tick(*area);
        EXPECT_FALSE(fire()) << tick;
    }
    Tick(*area);
    EXPECT_TRUE(fire());
    // The enemies' shots come from the same ten.
    for (int shot = 0; shot < 8; ++shot) {
        area->EnemyFire(100, 100);
    }
    EXPECT_EQ(InFlight(*area), 10);
    Tick(*area, 5);
    sounds.clear();
    EXPECT_FALSE(fire());
    EXPECT_TRUE(sounds.empty());
    area->EnemyFire(100, 100);
    EXPECT_EQ(InFlight(*area), 10);
}

// An enemy shot is a bad cell in the bad state. From 100 it takes 43 ticks to pass the bottom, and
// is hidden at y 604.
TEST_F(ShooterTest, AnEnemysShotFallsUntilItPassesTheBottom) {
    auto area = Ready();
    const auto shot = FiredShot(*area, [&] { area->EnemyFire(300, 100); });
    ASSERT_TRUE(shot);
    EXPECT_FALSE(shot->IsGoodCell());
    EXPECT_EQ(shot->CurrentState(), "bad");
    int steps = 0;
    while (shot->Visible() && steps < 100) {
        Tick(*area);
        ++steps;
    }
    EXPECT_EQ(steps, 43);
    EXPECT_EQ(shot->ypos(), 604);
}

// The first Update puts the enemy at its goal, and each later one moves it by the sway speed:
// after 30 steps of 5 it is at 350, 150 past the goal of 200, and then it turns back to 345. Its y
// never changes.
TEST_F(ShooterTest, AnEnemySwaysOneHundredAndFiftyPixelsAndTurns) {
    CellObject_Shooter enemy;
    enemy.SetSwaySpeed(5);
    enemy.SetGoal(200, 80);
    std::vector<int> xs;
    for (int step = 0; step < 33; ++step) {
        enemy.Update();
        xs.push_back(enemy.xpos());
    }
    EXPECT_EQ(xs[0], 200);
    EXPECT_EQ(xs[1], 205);
    EXPECT_EQ(xs[29], 345);
    EXPECT_EQ(xs[30], 350);
    EXPECT_EQ(xs[31], 345);
    EXPECT_EQ(enemy.ypos(), 80);
    // Made with a speed of 3, 4 or 5.
    for (int i = 0; i < 20; ++i) {
        // A new enemy's sway speed is drawn from 3 to 5 inclusive; twenty samples check that
        // range.
        const Int16 speed = CellObject_Shooter().SwaySpeed();
        EXPECT_TRUE(speed >= 3 && speed <= 5) << speed;
    }
}

// The enemy covers x 300 to 360, so a shot fired at 320 climbs straight into it. The hit marks the
// enemy bad, plays the hit sound and starts both the shot's destruction and the enemy's expiry
// count.
TEST_F(ShooterTest, AShotStraightUpAtAnEnemyMarksItAndTheGameIsWonWhenItVanishes) {
    auto area = Ready();
    const auto enemy = area->CellObjects().front();
    ASSERT_EQ(enemy->xpos(), 300);
    const auto shot = FiredShot(*area, [&] { area->UpdateGameObject(320, 300, "handmouseclick"); });
    ASSERT_TRUE(shot);
    int ticks = 0;
    while (enemy->CurrentState() != "bad" && ticks < 60) {
        Tick(*area);
        ++ticks;
    }
    ASSERT_EQ(enemy->CurrentState(), "bad");
    EXPECT_EQ(sounds.back(), "hit.wma");
    EXPECT_TRUE(shot->GettingDestroyed());
    EXPECT_EQ(dynamic_cast<CellObject_Shooter&>(*enemy).m_nExpiredTicks, 1);
    Tick(*area, 4);
    EXPECT_FALSE(shot->Visible());
    // The hit enemy stays visible through 44 further ticks, and the tick after them makes it
    // vanish and wins the game, which clears every cell.
    Tick(*area, 40);
    EXPECT_TRUE(enemy->Visible());
    EXPECT_TRUE(Ends().empty());
    Tick(*area);
    EXPECT_EQ(Ends(), std::vector<std::string>{"subgame_won"});
    EXPECT_TRUE(area->CellObjects().empty());
}

TEST_F(ShooterTest, TheSecondHitOnTheCannonLosesTheGame) {
    auto area = Ready();
    const auto cannon = area->CellObjects().back();
    ASSERT_EQ(cannon->xpos(), 700);
    // Shots aimed at 710,450 land on the cannon, which covers 700 to 740. Each loop waits until
    // lives fall by one; the second hit takes them from 1 to 0 and loses the game.
    for (int hit = 1; hit <= 2; ++hit) {
        area->EnemyFire(710, 450);
        int ticks = 0;
        while (area->Lives() == 3 - hit && Ends().empty() && ticks < 20) {
            Tick(*area);
            ++ticks;
        }
        EXPECT_EQ(area->Lives(), 2 - hit);
        EXPECT_EQ(sounds.back(), "hit.wma");
        Tick(*area, 4);  // the shot that hit is spent
    }
    EXPECT_EQ(Ends(), std::vector<std::string>{"subgame_lost"});
}

TEST_F(ShooterTest, BrokenFilesGiveADiagnosticAndAGameThatEndsLost) {
    const struct {
        const char* what;
        const char* formations;
        const char* list;
        const char* diagnostic;
    } cases[] = {
        {"no formation", "1 2 3 4", nullptr, "no formation of enemies"},
        {"an empty formation", "*", nullptr, "the formation in play is empty"},
        {"two names", "1 2 *", "\\Info\\game\\cannon.txt\n\\Info\\game\\shot.txt",
         "data files, fewer than three"},
        {"no enemy file", "1 2 *",
         "\\Info\\game\\cannon.txt\n\\Info\\game\\gone.txt\n\\Info\\game\\shot.txt",
         "list.txt:2: the cell data file "},
        {"no shots", "1 2 *",
         "\\Info\\game\\cannon.txt\n\\Info\\game\\enemy.txt\n\\Info\\game\\gone.txt",
         "there are no shots"},
    };
    for (const auto& c : cases) {
        diagnostics.clear();
        log->messages.clear();
        Formations(c.formations);
        if (c.list) {
            // Only the list cases rewrite list.txt. Cases without a list keep whatever list.txt is
            // on disk, the one SetUp wrote, since the earlier cases change only the formations.
            install.Write("Info/game/Area/list.txt", Lines(c.list));
        }
        auto area = TurnedOn();
        SendMessage(*area, "startgame", nullptr);
        EXPECT_TRUE(DiagnosedAbout(c.diagnostic)) << c.what;
        Tick(*area);
        EXPECT_EQ(Ends(), std::vector<std::string>{"subgame_lost"}) << c.what;
        screen->TurnOff();
        screen->Release(false);
        screen.reset();
    }
}

}  // namespace
}  // namespace quibbo
