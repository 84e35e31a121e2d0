#include "replay/object_dump.h"

namespace quibbo {
namespace {

// Global objects can be made each other's children; a tree never nests this deep.
constexpr int kMaxDepth = 64;

void DumpInto(IGameObject& object, int depth, std::string& out) {
    const std::string state = object.CurrentState();
    out += std::string(static_cast<std::size_t>(depth) * 2, ' ') + object.ObjectName() + " " +
           object.ObjectType() + " " + (state.empty() ? "-" : state) + " " +
           std::to_string(object.xpos()) + " " + std::to_string(object.ypos()) + " " +
           (object.Visible() ? "True" : "False") + "\n";
    if (depth >= kMaxDepth) {
        return;
    }
    for (const auto& child : object.Children().Items()) {
        DumpInto(*child, depth + 1, out);
    }
}

}  // namespace

std::string DumpObjectTree(IGameObject& root) {
    std::string out;
    DumpInto(root, 0, out);
    return out;
}

}  // namespace quibbo
