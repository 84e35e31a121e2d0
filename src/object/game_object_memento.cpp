/*
 * Saves and restores a tree of object mementos as nested text blocks. SaveToFile writes "begin",
 * the five fields and each child's block, then "end". LoadFromFile expects its "begin" already
 * read, takes the five fields as one record, and treats every line before "end" as the start of a
 * child block, with nesting capped at 64. Equality compares the fields and then the children pair
 * by pair.
 */
#include "object/game_object_memento.h"

#include "base/text_stream.h"
#include "base/vb_text.h"
#include "content/content_reader.h"

namespace quibbo {
namespace {

// How deep saved blocks may nest; deeper is a broken file, not a real tree.
constexpr int kMaxDepth = 64;

bool LoadBlock(GameObjectMemento& memento, ContentReader& file, int depth) {
    const auto fields = file.ReadRecord(5, "a saved object");
    if (!fields) {
        return false;
    }
    const auto& f = *fields;
    memento.m_strObjectName = f[0];
    memento.m_strCurrentState = f[1];
    const auto x = ParseInt16Rounded(f[2]);
    const auto y = ParseInt16Rounded(f[3]);
    if (!x || !y) {
        file.Problem("the saved position of \"" + f[0] + "\" is not a number");
        return false;
    }
    memento.m_nCurrentX = *x;
    memento.m_nCurrentY = *y;
    const std::string visible(TrimBlanks(f[4]));
    const auto number = ParseDecimal(visible);
    // Visible means "True" in any case or any nonzero number: "1" and "True" give true, while "0"
    // and "False" give false.
    memento.m_bIsVisible = EqualsNoCase(visible, "True") || (number && *number != 0);
    for (;;) {
        if (file.AtEnd()) {
            file.Problem("the saved object \"" + f[0] + "\" has no \"end\" line");
            return false;
        }
        // Any line other than "end" is consumed as the child's opening line, whatever its text.
        const std::string line = file.ReadLine();
        if (EqualsNoCase(line, "end")) {
            return true;
        }
        // A block at the maximum depth may hold fields but no children.
        if (depth >= kMaxDepth) {
            file.Problem("saved objects nest too deep");
            return false;
        }
        auto child = std::make_shared<GameObjectMemento>();
        // The child is added even when its block is incomplete, so a cut-off file keeps what was
        // read.
        const bool whole = LoadBlock(*child, file, depth + 1);
        // Two children of one name cannot both be kept: the first stays.
        memento.m_ptrMementoChildren.Add(child->m_strObjectName, child);
        if (!whole) {
            return false;
        }
    }
}

}  // namespace

void GameObjectMemento::SaveToFile(TextStream& savedFile) const {
    savedFile.WriteLine("begin");
    savedFile.WriteLine(m_strObjectName);
    savedFile.WriteLine(m_strCurrentState);
    savedFile.WriteLine(std::to_string(m_nCurrentX));
    savedFile.WriteLine(std::to_string(m_nCurrentY));
    savedFile.WriteLine(m_bIsVisible ? "True" : "False");
    for (const auto& child : m_ptrMementoChildren) {
        child.item->SaveToFile(savedFile);
    }
    savedFile.WriteLine("end");
}

bool GameObjectMemento::LoadFromFile(ContentReader& savedFile) {
    return LoadBlock(*this, savedFile, 0);
}

bool GameObjectMemento::operator==(const GameObjectMemento& other) const {
    if (m_strObjectName != other.m_strObjectName || m_strCurrentState != other.m_strCurrentState ||
        m_nCurrentX != other.m_nCurrentX || m_nCurrentY != other.m_nCurrentY ||
        m_bIsVisible != other.m_bIsVisible ||
        m_ptrMementoChildren.Count() != other.m_ptrMementoChildren.Count()) {
        return false;
    }
    // Children compare by position, so the same children in another order make the mementos
    // unequal.
    for (std::size_t i = 0; i < m_ptrMementoChildren.Count(); ++i) {
        if (!(*m_ptrMementoChildren.At(i) == *other.m_ptrMementoChildren.At(i))) {
            return false;
        }
    }
    return true;
}

}  // namespace quibbo
