#include "replay/object_dump.h"

#include "puzzle/puzzle_object.h"

namespace quibbo {
namespace {

// Global objects can be made each other's children; a tree never nests this deep.
constexpr int kMaxDepth = 64;

void DumpLine(IGameObject& object, int depth, std::string& out) {
    const std::string state = object.CurrentState();
    out += std::string(static_cast<std::size_t>(depth) * 2, ' ') + object.ObjectName() + " " +
           object.ObjectType() + " " + (state.empty() ? "-" : state) + " " +
           std::to_string(object.xpos()) + " " + std::to_string(object.ypos()) + " " +
           (object.Visible() ? "True" : "False") + "\n";
}

void DumpInto(IGameObject& object, int depth, std::string& out) {
    DumpLine(object, depth, out);
    if (depth >= kMaxDepth) {
        return;
    }
    for (const auto& child : object.Children().Items()) {
        DumpInto(*child, depth + 1, out);
    }
    // A puzzle's pieces are not its children, but they are on the board.
    if (const auto* puzzle = dynamic_cast<PuzzleObject*>(&object)) {
        for (const auto& piece : puzzle->Pieces()) {
            DumpLine(*piece, depth + 1, out);
        }
    }
}

}  // namespace

std::string DumpObjectTree(IGameObject& root) {
    std::string out;
    DumpInto(root, 0, out);
    return out;
}

}  // namespace quibbo
