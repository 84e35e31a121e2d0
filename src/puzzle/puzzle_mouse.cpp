// The mouse over the puzzle: placing a piece from the current tool, dragging
// the movable pieces from cell to cell, and the medical book.

#include "base/string_functions.h"
#include "base/vb_text.h"
#include "puzzle/puzzle_object.h"

namespace quibbo {

void PuzzleObject::UpdateGameObject(Int16 X, Int16 Y, const std::string& action) {
    // The handlers below send messages that may change screens and drop us.
    const auto keepAlive = weak_from_this().lock();
    FindCurrentCell(X, Y);
    const bool over = ContainsNoCase(action, "mouseover");
    const bool click = ContainsNoCase(action, "mouseclick");
    const bool medicalBook = ContainsNoCase(action, "medicalbook");
    if (m_bDragging && over) {
        if (m_ptrHeldPiece) {
            m_ptrHeldPiece->Setxpos(X);
            m_ptrHeldPiece->Setypos(Y);
        }
    } else if (!m_bDragging && !m_bPlacingPiece && click && medicalBook) {
        AskMedicalBook(X, Y);
    } else if (!m_bDragging && over && !medicalBook && !ContainsNoCase(action, "hand")) {
        m_bPlacingPiece = true;
    } else if (!m_bDragging && !m_bPlacingPiece && click) {
        PickUpPiece(X, Y);
    } else if (m_bPlacingPiece && click) {
        if (!PlaceNewPiece(action)) {
            m_inner->UpdateGameObject(X, Y, action);
        }
    } else if (m_bDragging && click) {
        DropHeldPiece();
        m_bDragging = false;
    } else {
        m_inner->UpdateGameObject(X, Y, action);
    }
}

// The last cell that holds the point; outside the board the old one stays.
void PuzzleObject::FindCurrentCell(Int16 X, Int16 Y) {
    for (const Region& cell : m_ptrCells) {
        if (cell.AreWeInRegion(X, Y)) {
            m_ptrCurrentCell = cell;
        }
    }
}

void PuzzleObject::AskMedicalBook(Int16 X, Int16 Y) {
    // A message may reach the puzzle again; the list is walked as it stood.
    const std::vector<GameObjectPtr> pieces = m_ptrPieces;
    for (const auto& piece : pieces) {
        if (piece->AreWeOnTheObject(X, Y)) {
            Send("cursor_hand");
            Send("toobj_doctor_runstate_info" + piece->ObjectType());
        }
    }
}

void PuzzleObject::PickUpPiece(Int16 X, Int16 Y) {
    for (const auto& piece : m_ptrPieces) {
        const auto record = piece->GetPuzzlePieceInfo();
        if (record && record->m_bMovable && piece->AreWeOnTheObject(X, Y)) {
            m_bDragging = true;
            m_ptrHeldPiece = piece;
        }
    }
}

void PuzzleObject::DropHeldPiece() {
    if (!m_ptrCurrentCell) {
        return;  // the pointer has not been over the board yet: the piece stays
    }
    m_bDragging = false;
    m_bPlacingPiece = false;
    if (m_ptrHeldPiece) {
        m_ptrHeldPiece->Setxpos(m_ptrCurrentCell->X1);
        m_ptrHeldPiece->Setypos(m_ptrCurrentCell->Y1);
    }
    m_ptrHeldPiece.reset();
}

bool PuzzleObject::PlaceNewPiece(const std::string& action) {
    const std::string type = SF_remove(SF_remove(action, "mouseclick"), "cursor");
    const GameObjectPtr piece = MakePiece(type);
    m_bPlacingPiece = false;
    if (!piece->QueryObjState(type)) {
        // A tool that is no piece (the stethoscope, say): the child keeps it,
        // and the click is an ordinary one.
        piece->Release(true);
        return false;
    }
    piece->SetVisible(true);
    piece->TurnOn();
    m_ptrPieces.push_back(piece);
    m_ptrHeldPiece = piece;
    DropHeldPiece();
    PuzzlePieceMemento record;
    record.m_strName = piece->ObjectName();
    record.m_bMovable = true;
    record.m_bVisible = true;
    record.m_nXPos = piece->xpos();
    record.m_nYPos = piece->ypos();
    m_ptrPieceRecords.push_back(record);
    piece->SetPuzzlePieceInfo(record);
    // Shown as what it is, like the pieces of the puzzle file.
    piece->ProcessState(type);
    Send("removeobj_currenttool");
    return true;
}

}  // namespace quibbo
