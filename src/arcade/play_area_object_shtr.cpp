/*
 * Builds and runs the shooter. BuildCells reads the cell list and the formations file and picks
 * one formation at random. It then makes an enemy for each place in that formation, followed by
 * the shared shots and the cannon, and marks the game unplayable when a part is missing.
 * AfterPlayShown hides every cell, sends the cannon to its row and parks the shots. Each tick
 * counts down the fire delay, ages hit enemies, and tests each visible shot against the enemies or
 * the cannon according to its good flag. The game is won once a pass finds no visible enemy.
 * Player clicks and EnemyFire draw from the same idle shots.
 */
#include "arcade/play_area_object_shtr.h"

#include "arcade/arcade_random.h"
#include "base/file_layer.h"
#include "base/global_variables.h"
#include "base/vb_text.h"

namespace quibbo {
namespace {

constexpr const char* kFormationsFile = "\\info\\shooterdata.txt";
// The three are the cannon's name first, the shots' name last, and at least one enemy's name
// between them.
constexpr std::size_t kFewestCellListNames = 3;

bool OnEither(IGameObject& target, Int16 x1, Int16 x2, Int16 y) {
    return target.AreWeOnTheObject(x1, y) || target.AreWeOnTheObject(x2, y);
}

}  // namespace

CellObject_Shooter* PlayAreaObject_Shtr::Cannon(CellObject& cell) {
    auto* shooter = dynamic_cast<CellObject_Shooter*>(&cell);
    return shooter && shooter->IsGoodCell() ? shooter : nullptr;
}

CellObject_Shooter* PlayAreaObject_Shtr::Enemy(CellObject& cell) {
    auto* shooter = dynamic_cast<CellObject_Shooter*>(&cell);
    return shooter && !shooter->IsGoodCell() ? shooter : nullptr;
}

void PlayAreaObject_Shtr::BuildCells() {
    const std::string& listFile = CellFile().m_strCellListFile;
    const std::vector<CellListEntry> names =
        listFile.empty() ? std::vector<CellListEntry>() : ReadCellList(listFile, *this);
    // The formations are read even when there is no list, so Formations() reflects the file either
    // way.
    m_ptrFormations = ReadFormations(g_strAppPath + kFormationsFile);
    m_ptrAcceptedCells.clear();
    if (listFile.empty()) {
        MarkUnplayable("its cell file names no cell list");
        return;
    }
    if (names.size() < kFewestCellListNames) {
        MarkUnplayable("the cell list names " + std::to_string(names.size()) +
                           " data files, fewer than three (the cannon's, an enemy's, the shots')",
                       {Files().DisplayPath(listFile), 0});
        return;
    }
    if (m_ptrFormations.empty()) {
        MarkUnplayable("there is no formation of enemies",
                       {Files().DisplayPath(g_strAppPath + kFormationsFile), 0});
        return;
    }
    ReseedFromClock();
    // m_nFormation is 1-based, as the index on the next line subtracts one.
    m_nFormation = RoundedRandom(static_cast<double>(m_ptrFormations.size()) - 1, 1);
    BuildEnemies(names, m_ptrFormations[static_cast<std::size_t>(m_nFormation) - 1]);
    bool shotMade = false;
    // All ten shots come from the last name in the list and start hidden. Having at least one is
    // enough to play.
    for (Int16 i = 1; i <= kShots; ++i) {
        if (auto shot =
                MakeCell<CellObject_Shot>("shot", "shot" + std::to_string(i), names.back().dataFile,
                                          false, names.back().namedAt)) {
            shot->SetVisible(false);
            AddCell(shot);
            shotMade = true;
        }
    }
    const auto cannon = MakeCell<CellObject_Shooter>("cell1", "cell111", names.front().dataFile,
                                                     true, names.front().namedAt);
    if (cannon) {
        AddCell(cannon);
    }
    // Enemy failures are reported by BuildEnemies; the build goes on regardless, so several
    // reasons may be marked.
    if (!cannon || !shotMade) {
        MarkUnplayable(cannon ? "there are no shots" : "there is no cannon");
    }
}

void PlayAreaObject_Shtr::BuildEnemies(const std::vector<CellListEntry>& names,
                                       const Formation& formation) {
    bool enemyMade = false;
    Int16 i = 0;
    for (const CoordObject& place : formation) {
        // i counts places, including those whose enemy failed, so enemy names can skip numbers.
        i = AddInt16(i, 1);
        // k is a 1-based position in the list (names[k-1]). Enemies made from the same entry share
        // a kind, such as "cell2".
        const Int16 k = RoundedRandom(static_cast<double>(names.size()) - 3, 2);
        const std::string kind = "cell" + std::to_string(k);
        const CellListEntry& entry = names[static_cast<std::size_t>(k) - 1];
        auto enemy = MakeCell<CellObject_Shooter>(kind, kind + std::to_string(i), entry.dataFile,
                                                  false, entry.namedAt);
        if (!enemy) {
            continue;
        }
        enemy->SetGoal(CInt(place.X), CInt(place.Y));
        AddCell(enemy);
        enemyMade = true;
    }
    if (!enemyMade) {
        // An empty formation is told apart from a formation whose enemies all failed.
        MarkUnplayable(formation.empty() ? "the formation in play is empty"
                                         : "no enemy could be made");
    }
}

void PlayAreaObject_Shtr::AfterPlayShown() {
    for (const CellPtr& cell : CellObjects()) {
        cell->SetVisible(false);
        cell->TurnOn(800, 600);
        if (Cannon(*cell)) {
            // The cannon's row is reset here on every show, and both clicks and pointer moves use
            // it.
            m_nPlayerY = kPlayerRow;
            cell->SetGoal(400, m_nPlayerY);
        } else if (dynamic_cast<CellObject_Shot*>(cell.get())) {
            // Parked shots are flagged good, so they stay out of the cannon test until EnemyFire
            // claims one.
            cell->SetGoal(0, 0);
            cell->SetGoodCell(true);
        }
    }
}

// Only X matters: the cannon slides along its row wherever the pointer is.
void PlayAreaObject_Shtr::GameMouse(Int16 X, Int16, const std::string& action) {
    if (ContainsNoCase(action, "mouseover")) {
        for (const CellPtr& cell : CellObjects()) {
            if (Cannon(*cell)) {
                cell->SetGoal(X, m_nPlayerY);
            }
        }
    } else if (ContainsNoCase(action, "mouseclick") && m_nFireDelay == 0) {
        Fire(X);
    }
}

std::shared_ptr<CellObject_Shot> PlayAreaObject_Shtr::IdleShot() const {
    for (const CellPtr& cell : CellObjects()) {
        auto shot = std::dynamic_pointer_cast<CellObject_Shot>(cell);
        if (shot && !shot->Visible()) {
            return shot;
        }
    }
    return nullptr;
}

void PlayAreaObject_Shtr::Fire(Int16 X) {
    const auto shot = IdleShot();
    // When all shots are in flight the click does nothing and the delay is not restarted.
    if (!shot) {
        return;
    }
    // Tick takes one from this each pass, so shots are at least five ticks apart.
    m_nFireDelay = kFireDelay;
    for (const CellPtr& cell : CellObjects()) {
        if (Cannon(*cell)) {
            cell->RunSound("fire");
        }
    }
    shot->SetVisible(true);
    shot->SetGoal(X, m_nPlayerY);
    shot->Reset();
    shot->SetGoodCell(true);
}

void PlayAreaObject_Shtr::EnemyFire(Int16 xpos, Int16 ypos) {
    if (!Playing()) {
        return;
    }
    const auto shot = IdleShot();
    if (!shot) {
        return;
    }
    shot->SetVisible(true);
    shot->SetGoal(xpos, ypos);
    shot->Reset();
    // Marking the shot not good makes Tick test it against the cannon instead of against the
    // enemies.
    shot->ProcessState("bad");
    shot->SetGoodCell(false);
}

void PlayAreaObject_Shtr::Tick() {
    if (m_nFireDelay > 0) {
        --m_nFireDelay;
    }
    bool enemySeen = false;
    for (const CellPtr& cell : Snapshot()) {
        // A cannon hit can end the game partway through a pass, so the rest of the cells are left
        // alone after that.
        if (Ended()) {
            return;
        }
        AgeHitCell(*cell);
        if (Cannon(*cell)) {
            cell->Update();
        } else if (auto* shot = dynamic_cast<CellObject_Shot*>(cell.get())) {
            if (shot->Visible()) {
                shot->IsGoodCell() ? TestShotHits(*shot) : TestCannonHit(*shot);
            }
            // Once the hit test has ended the game, the shot is not moved.
            if (!Ended()) {
                shot->Update();
            }
        } else if (cell->Visible()) {
            cell->Update();
            enemySeen = true;
        }
    }
    if (!enemySeen && !Ended()) {
        EndGame(true);
    }
}

void PlayAreaObject_Shtr::AgeHitCell(CellObject& cell) {
    auto* shooter = dynamic_cast<CellObject_Shooter*>(&cell);
    // Zero means not hit. TestShotHits sets 1, and the count then rises by one each pass; the
    // enemy is hidden on the pass it passes 45.
    if (!shooter || shooter->m_nExpiredTicks <= 0) {
        return;
    }
    shooter->m_nExpiredTicks = AddInt16(shooter->m_nExpiredTicks, 1);
    if (shooter->m_nExpiredTicks > kFadeTicks) {
        shooter->SetVisible(false);
    }
}

void PlayAreaObject_Shtr::TestShotHits(CellObject_Shot& shot) {
    const Int16 x = shot.xpos();
    // The shot is tested at its top-left and top-right corners.
    const Int16 right = AddInt16(x, shot.width());
    const Int16 y = shot.ypos();
    for (const CellPtr& cell : CellObjects()) {
        CellObject_Shooter* enemy = Enemy(*cell);
        if (!enemy || !enemy->Visible() || !OnEither(*enemy, x, right, y)) {
            continue;
        }
        // An enemy that is already fading still stops the shot but is not hit again.
        if (enemy->m_nExpiredTicks == 0) {
            enemy->RunSound("hit");
            SendMessage(*enemy, "specialeffect_flowerfireworks", this);
            enemy->ProcessState("bad");
            enemy->m_nExpiredTicks = 1;
        }
        // The loop goes on, so one shot can hit several overlapping enemies in the same pass.
        shot.SetGettingDestroyed(true);
    }
}

void PlayAreaObject_Shtr::TestCannonHit(CellObject_Shot& shot) {
    // A shot already on its way out cannot also hurt the cannon.
    if (shot.GettingDestroyed()) {
        return;
    }
    const Int16 x = shot.xpos();
    // Enemy shots are tested at their bottom corners, where they meet the cannon.
    const Int16 bottom = AddInt16(shot.ypos(), shot.height());
    for (const CellPtr& cell : CellObjects()) {
        CellObject_Shooter* cannon = Cannon(*cell);
        if (!cannon || !OnEither(*cannon, x, AddInt16(x, shot.width()), bottom)) {
            continue;
        }
        cannon->RunSound("hit");
        // With two lives, the second hit ends the game before the shot is flagged.
        DecrementLife(1);
        if (Lives() <= 0) {
            EndGame(false);
            return;
        }
        shot.SetGettingDestroyed(true);
    }
}

}  // namespace quibbo
