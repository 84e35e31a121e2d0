#pragma once
// What a screen keeps of an object between visits and in the saved game:
// its state, place and visibility, and the same for its children.

#include <memory>
#include <string>

#include "base/keyed_list.h"
#include "base/vb_math.h"

namespace quibbo {

class ContentReader;
class TextStream;

class GameObjectMemento {
public:
    std::string m_strObjectName;
    std::string m_strCurrentState;
    Int16 m_nCurrentX = 0;
    Int16 m_nCurrentY = 0;
    bool m_bIsVisible = false;
    KeyedList<std::shared_ptr<GameObjectMemento>> m_ptrMementoChildren;

    // The block: "begin", name, state, x, y, "True"/"False", the children's
    // blocks, "end".
    void SaveToFile(TextStream& savedFile) const;
    // Reads a block whose "begin" line the caller has read. False when the
    // file ends inside it or a number does not read (what was read is kept).
    bool LoadFromFile(ContentReader& savedFile);

    bool operator==(const GameObjectMemento& other) const;
};

}  // namespace quibbo
