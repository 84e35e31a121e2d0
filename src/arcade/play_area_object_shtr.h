#pragma once
// The shooter: the player's cannon follows the pointer along a row near the
// bottom and fires up on a click; a formation of enemies, chosen at random,
// sways and fires down now and then. Ten shots serve both sides. Won when no
// enemy is left; two hits on the cannon lose it.

#include "arcade/cell_object_shooter.h"
#include "arcade/cell_object_shot.h"
#include "arcade/play_area.h"
#include "arcade/shooter_files.h"

namespace quibbo {

class PlayAreaObject_Shtr : public PlayArea {
public:
    static constexpr Int16 kStartLives = 2;
    static constexpr Int16 kShots = 10;
    static constexpr Int16 kFireDelay = 5;
    static constexpr Int16 kPlayerRow = 535;
    // A hit enemy vanishes after this many ticks.
    static constexpr Int16 kFadeTicks = 45;

    PlayAreaObject_Shtr() : PlayArea(SubgameKind::Shooter) {}

    void EnemyFire(Int16 xpos, Int16 ypos) override;

    const std::vector<Formation>& Formations() const { return m_ptrFormations; }
    Int16 FormationInPlay() const { return m_nFormation; }
    Int16 FireDelay() const { return m_nFireDelay; }
    const std::vector<CellPtr>& AcceptedCells() const { return m_ptrAcceptedCells; }

protected:
    void SetStartValues() override { SetLives(kStartLives); }
    void BuildCells() override;
    void AfterPlayShown() override;
    void Tick() override;
    void GameMouse(Int16 X, Int16 Y, const std::string& action) override;
    bool UsesPhase() const override { return false; }
    void KeepAcceptedCell(const CellPtr& cell) override { m_ptrAcceptedCells.push_back(cell); }

private:
    // The cannon is the good shooter cell; enemies are the others.
    static CellObject_Shooter* Cannon(CellObject& cell);
    static CellObject_Shooter* Enemy(CellObject& cell);
    void BuildEnemies(const std::vector<CellListEntry>& names, const Formation& formation);
    // The first shot that is not in flight; none when all ten are.
    std::shared_ptr<CellObject_Shot> IdleShot() const;
    void Fire(Int16 X);
    void AgeHitCell(CellObject& cell);
    void TestShotHits(CellObject_Shot& shot);
    void TestCannonHit(CellObject_Shot& shot);

    std::vector<Formation> m_ptrFormations;
    Int16 m_nFormation = 0;
    Int16 m_nFireDelay = kFireDelay;
    Int16 m_nPlayerY = kPlayerRow;
    std::vector<CellPtr> m_ptrAcceptedCells;
};

}  // namespace quibbo
