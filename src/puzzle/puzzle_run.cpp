// The run: one tick moves the light and matter, then lets every piece the
// child cannot move meet every other piece, by the rule table. A tick does a
// fixed amount of work for the pieces it has: no rule loops, and a piece that
// bounces between pieces for ever only keeps the run going tick after tick.

#include <optional>

#include "base/diagnostics.h"
#include "base/string_functions.h"
#include "base/vb_text.h"
#include "platform/platform.h"
#include "puzzle/puzzle_object.h"
#include "puzzle/puzzle_rules.h"

namespace quibbo {
namespace {

// A met piece is tested at this point inside its top-left corner.
constexpr Int16 kMeetingInset = 5;
// The gap a turning piece leaves between itself and the piece that turned it.
constexpr Int16 kTurnGap = 10;

bool Travels(IGameObject& piece) {
    const std::string type = piece.ObjectType();
    return ContainsNoCase(type, "light") || ContainsNoCase(type, "matter");
}

void Place(IGameObject& piece, Int16 x, Int16 y) {
    piece.Setxpos(x);
    piece.Setypos(y);
}

void Halt(PuzzlePieceMemento& record) {
    record.m_nVelocityX = 0;
    record.m_nVelocityY = 0;
}

// The number a puzzle's name carries after "Puzzle" ("Puzzle3" gives 3).
std::optional<Int16> PuzzleNumber(const std::string& name) {
    if (FindNoCase(name, "Puzzle") == kNotFound) {
        return std::nullopt;
    }
    return ParseInt16Rounded(SF_splitRight(name, "Puzzle"));
}

}  // namespace

void PuzzleObject::UpdateGameData() {
    // Rules send messages that may change screens and release us; the pieces
    // of this tick stay alive to its end whatever happens to the list.
    const auto keepAlive = weak_from_this().lock();
    const std::vector<GameObjectPtr> pieces = m_ptrPieces;
    MovePieces();
    for (const auto& piece : pieces) {
        const auto record = piece->GetPuzzlePieceInfo();
        if (!record || record->m_bMovable) {
            continue;
        }
        for (const auto& met : pieces) {
            if (piece->AreWeOnTheObject(AddInt16(met->xpos(), kMeetingInset),
                                        AddInt16(met->ypos(), kMeetingInset)) &&
                !EqualsNoCase(met->ObjectName(), piece->ObjectName()) &&
                Meet(*piece, *record, *met)) {
                return;
            }
        }
    }
}

void PuzzleObject::MovePieces() {
    for (const auto& piece : m_ptrPieces) {
        const auto record = piece->GetPuzzlePieceInfo();
        if (record && Travels(*piece)) {
            // Saturating: a piece that leaves the board stops at the edge of
            // the 16-bit plane instead of wrapping round onto it again.
            Place(*piece, AddInt16(piece->xpos(), record->m_nVelocityX),
                  AddInt16(piece->ypos(), record->m_nVelocityY));
        }
    }
}

bool PuzzleObject::Meet(IGameObject& piece, PuzzlePieceMemento& record, IGameObject& met) {
    const std::string type = met.ObjectType();
    const PuzzleRule* rule = FindPuzzleRule(type, record.m_strState);
    return rule != nullptr && Apply(*rule, piece, record, met);
}

bool PuzzleObject::Apply(const PuzzleRule& rule, IGameObject& piece, PuzzlePieceMemento& record,
                         IGameObject& met) {
    const Int16 x = met.xpos();
    const Int16 y = met.ypos();
    switch (rule.effect) {
        case RuleEffect::Turn:
            record.m_nVelocityX = rule.velocityX;
            record.m_nVelocityY = rule.velocityY;
            switch (rule.exit) {
                case TurnExit::Right:
                    Place(piece, AddInt16(AddInt16(x, met.width()), kTurnGap), y);
                    break;
                case TurnExit::Below:
                    Place(piece, x, AddInt16(AddInt16(y, met.height()), kTurnGap));
                    break;
                case TurnExit::Above:
                    Place(piece, x, SubtractInt16(SubtractInt16(y, met.height()), kTurnGap));
                    break;
            }
            Firework();
            return false;
        case RuleEffect::ConvertThrough:
            record.m_strState = std::string(rule.newState);
            Place(piece, AddInt16(AddInt16(x, met.width()), record.m_nVelocityX),
                  AddInt16(y, record.m_nVelocityY));
            return false;
        case RuleEffect::ConvertInPlace:
            record.m_strState = std::string(rule.newState);
            return false;
        case RuleEffect::Block:
            Platform().shell().Beep();
            if (rule.stopsRun) {
                StopRun();
            }
            Halt(record);
            return false;
        case RuleEffect::Pass:
            return false;
        case RuleEffect::Goal:
            ReachGoal(piece, record, met);
            return true;
        case RuleEffect::Filter:
            if (record.RemoveLayer(FilterLayerName(met.ObjectType(), "filter"))) {
                Firework();
            }
            return true;
        case RuleEffect::Factory:
            if (record.AddLayer(FilterLayerName(met.ObjectType(), "factory"))) {
                Firework();
            }
            return true;
    }
    return false;
}

void PuzzleObject::ReachGoal(IGameObject& piece, PuzzlePieceMemento& record, IGameObject& met) {
    Platform().shell().Beep();
    StopRun();
    Halt(record);
    Place(piece, met.xpos(), met.ypos());
    const auto goal = met.GetPuzzlePieceInfo();
    if (goal && LayersMatch(record, *goal)) {
        TellTheGameItWasWon();
    }
}

void PuzzleObject::TellTheGameItWasWon() {
    Firework();
    if (!m_bGoalReported) {
        TellParent(*m_inner, "totype_patient_incrementstate");
        m_bGoalReported = true;
    }
    TellParent(*m_inner, "totype_patient_rundoctorstate");
    const std::string name = m_inner->ObjectName();
    const auto number = PuzzleNumber(name);
    if (!number) {
        ReportProblemOnce("puzzle number " + name,
                          "the puzzle \"" + name +
                              "\" has no number after \"Puzzle\", so no invention is shown "
                              "when it is won");
    }
    const std::string invention = number ? "invention" + std::to_string(*number) : "";
    if (number) {
        TellParent(*m_inner, "showobj_" + invention);
    }
    m_inner->SetVisible(false);
    if (number) {
        TellParent(*m_inner, "showobj_" + invention);
    }
    TellParent(*m_inner, "hideobj_start");
    if (number) {
        TellParent(*m_inner, "toobj_" + invention + "_specialeffect_fireworks");
    }
}

}  // namespace quibbo
