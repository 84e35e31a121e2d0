#pragma once
// What a met piece does to a piece the rules act on, by the met piece's type
// word and the acted-on piece's state: the table the run consults at every
// meeting, tested from the top, and the goal's test of the layers.

#include <string_view>
#include <vector>

#include "base/vb_math.h"
#include "object/puzzle_piece_memento.h"

namespace quibbo {

enum class RuleEffect {
    Turn,            // new velocity; placed just past the met piece, on the side it now heads to
    ConvertThrough,  // new state; placed past the met piece by its own velocity
    ConvertInPlace,  // new state; position and velocity kept
    Block,           // beep and velocity (0, 0); some rows also stop the run
    Pass,            // nothing at all
    Goal,            // the goal: the run ends and the layers are tested
    Filter,          // takes a layer away; the tick ends
    Factory,         // adds a layer; the tick ends
};

// Where a turning piece is placed, against the met piece's box.
enum class TurnExit { Right, Below, Above };

struct PuzzleRule {
    std::vector<std::string_view> types{};   // whole type words; empty when `containing` is used
    std::string_view containing{};           // a word looked for anywhere in the type
    std::vector<std::string_view> states{};  // the state condition; empty for none
    bool statesExcluded = false;             // the row fits when the state is none of `states`
    RuleEffect effect = RuleEffect::Pass;
    Int16 velocityX = 0;
    Int16 velocityY = 0;
    TurnExit exit = TurnExit::Right;
    std::string_view newState{};
    bool stopsRun = false;
};

// The first row that fits, or none ("anything else": nothing happens).
const PuzzleRule* FindPuzzleRule(std::string_view type, std::string_view state);

// The layer name a filter or factory type word works on: the part before the word.
std::string FilterLayerName(std::string_view type, std::string_view word);

// Whether a piece's layers match the goal's: the same number, and then either
// the same names place by place ("ordered" subtype) or each of the piece's
// names among the goal's.
bool LayersMatch(const PuzzlePieceMemento& piece, const PuzzlePieceMemento& goal);

}  // namespace quibbo
