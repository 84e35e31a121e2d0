// Loading, the messages, turning on and off, drawing and the reset.

#include "puzzle/puzzle_object.h"

#include "base/diagnostics.h"
#include "base/global_variables.h"
#include "base/vb_text.h"
#include "content/content_reader.h"
#include "content/text_files.h"
#include "object/object_settings.h"
#include "platform/platform.h"
#include "puzzle/puzzle_board.h"
#include "puzzle/puzzle_file.h"
#include "types/plain_object_types.h"

namespace quibbo {
namespace {

// The data file line, counted from 1, that names the puzzle file.
constexpr int kPuzzleFileLine = 6;

}  // namespace

PuzzleObject::PuzzleObject() = default;

PuzzleObject::~PuzzleObject() {
    // StopRun returns at once when no run is on, so destruction after TurnOff or Release does
    // nothing more.
    StopRun();
}

void PuzzleObject::LoadObject(const std::string& objType, const std::string& objName,
                              const std::string& dataFileName, Int16 depth,
                              std::weak_ptr<MessageHandler> Parent, Int16& width, Int16& height,
                              const std::string& Children, std::weak_ptr<IGameObject> derivedObject,
                              const std::string& preferences, DeviceContext* DrawingSurfaceNew) {
    m_inner->LoadObject(objType, objName, dataFileName, depth, std::move(Parent), width, height,
                        Children, std::move(derivedObject), preferences, DrawingSurfaceNew);
    // A missing data file was reported by the plain object's loading already.
    if (auto data = ContentReader::OpenIfExists(dataFileName)) {
        std::string line;
        // Reads up to six lines and stops early at the end; line keeps the last one read.
        for (int i = 0; i < kPuzzleFileLine && !data->AtEnd(); ++i) {
            line = data->ReadLine();
        }
        if (data->LineNumber() < kPuzzleFileLine) {
            data->Problem("a puzzle's data file names its puzzle file on line 6; it has none");
        } else if (!IsNothing(line) && !EqualsNoCase(TrimBlanks(line), "unused")) {
            m_strPuzzleFileLine = line;
            ReadPuzzleFile(g_strAppPath + PuzzleFilePath(EqualsNoCase(g_strDifficulty, "Easy")));
        }
    }
    // The cells are built after ReadPuzzleFile sets the offsets. With a file, cell 0 spans (123,
    // 90) to (171, 138); without one, it spans (48, 0) to (96, 48).
    m_ptrCells = BuildBoardCells(m_nOffsetX, m_nOffsetY);
}

std::string PuzzleObject::PuzzleFilePath(bool easy) {
    if (m_strPuzzleFileLine.empty()) {
        return {};
    }
    return m_inner->LoadCurrentDirectory(
        PuzzleFileName(m_strPuzzleFileLine, m_inner->ObjectName(), easy));
}

void PuzzleObject::ReadPuzzleFile(const std::string& path) {
    // Set before loading, so even a missing puzzle file shifts the board by 75, 90.
    m_nOffsetX = kPuzzleFileOffsetX;
    m_nOffsetY = kPuzzleFileOffsetY;
    if (const auto file = LoadPuzzleFile(path)) {
        m_strHeader = file->header;
        LoadPiecesFrom(*file);
    }
}

void PuzzleObject::LoadPiecesFrom(const PuzzleFile& file) {
    // Taken by value, so the name and the stored copy belong to this puzzle and not to the parsed
    // file.
    for (PuzzlePieceMemento record : file.pieces) {
        const GameObjectPtr piece = MakePiece(record.m_strType);
        m_ptrPieces.push_back(piece);
        record.m_strName = piece->ObjectName();
        // The piece stands on its grid cell; the record's x and y are not used to place it.
        const BoardPoint corner =
            GridCorner(record.m_nGridPosX, record.m_nGridPosY, m_nOffsetX, m_nOffsetY);
        piece->Setxpos(corner.x);
        piece->Setypos(corner.y);
        m_ptrPieceRecords.push_back(record);
        piece->SetPuzzlePieceInfo(record);
        piece->ProcessState(piece->ObjectType());
    }
}

GameObjectPtr PuzzleObject::MakePiece(const std::string& type) {
    // The count only rises, so the names puzzlepiece1, puzzlepiece2 and so on never repeat, even
    // across Release.
    ++m_nPieceCount;
    auto piece = std::make_shared<MasterPuzzlePiece>();
    Int16 width = 300;
    Int16 height = 300;
    // weak_from_this is empty unless the puzzle is owned by a shared_ptr, and then the piece gets
    // no parent.
    piece->LoadObject(type, "puzzlepiece" + std::to_string(m_nPieceCount),
                      g_strAppPath + kPieceDataFile, 1, weak_from_this(), width, height, "nothing",
                      piece, kNoSettings, m_inner->DrawingSurface());
    return piece;
}

bool PuzzleObject::TakesMessage(const std::string& message) {
    return ContainsNoCase(message, kStartPuzzle) || ContainsNoCase(message, kStopPuzzle) ||
           ContainsNoCase(message, kResetPuzzle);
}

void PuzzleObject::HandleMessage(const std::string& message, IGameObject* child, bool& verifyMode,
                                 bool& isValid) {
    // Tested in this order, so a message that holds both the start and the stop word starts the
    // run.
    if (ContainsNoCase(message, kStartPuzzle)) {
        StartRun();
    } else if (ContainsNoCase(message, kStopPuzzle)) {
        StopRun();
    } else if (ContainsNoCase(message, kResetPuzzle)) {
        // The run stops before the reset, so no tick moves pieces while they go back.
        StopRun();
        Reset();
    } else {
        m_inner->HandleMessage(message, child, verifyMode, isValid);
    }
}

void PuzzleObject::StartRun() {
    // Stopping first means a second start leaves one timer, not two.
    StopRun();
    SetCurrentSubgame(SubgameKind::Puzzle, weak_from_this());
    m_PuzzleUpdateTimerID = StartSubgameTimer(SubgameKind::Puzzle);
}

void PuzzleObject::StopRun() {
    if (m_PuzzleUpdateTimerID == 0) {
        return;
    }
    Platform().timers().KillTimer(m_PuzzleUpdateTimerID);
    m_PuzzleUpdateTimerID = 0;
    // Only our own place: a puzzle started since then keeps running.
    if (CurrentSubgame(SubgameKind::Puzzle).get() == this) {
        SetCurrentSubgame(SubgameKind::Puzzle, {});
    }
}

void PuzzleObject::TurnOn() {
    m_inner->TurnOn();
    for (const auto& piece : m_ptrPieces) {
        piece->TurnOn();
    }
    m_bDragging = false;
    // Cleared so that a goal can be reported again after the puzzle comes back on.
    m_bGoalReported = false;
}

void PuzzleObject::TurnOff() {
    for (const auto& piece : m_ptrPieces) {
        piece->TurnOff();
    }
    StopRun();
    m_inner->TurnOff();
}

void PuzzleObject::Release(bool finalRelease) {
    StopRun();
    for (const auto& piece : m_ptrPieces) {
        piece->Release(finalRelease);
    }
    m_ptrPieces.clear();
    // The held piece is cleared too, so this pointer does not keep a released piece alive.
    m_ptrHeldPiece.reset();
    m_inner->Release(finalRelease);
}

void PuzzleObject::Reset() {
    for (const auto& piece : m_ptrPieces) {
        const std::string type = piece->ObjectType();
        const auto live = piece->GetPuzzlePieceInfo();
        // Only pieces whose type mentions matter or light and that carry a record are reset; all
        // others keep their place.
        if (!live || !(ContainsNoCase(type, "matter") || ContainsNoCase(type, "light"))) {
            continue;
        }
        const std::string name = live->m_strName;
        for (const auto& record : m_ptrPieceRecords) {
            // Records are matched by name with case ignored. The piece then goes to the corner of
            // the grid cell that the stored record names.
            if (EqualsNoCase(record.m_strName, name)) {
                record.CopyVal(*live);
                const BoardPoint corner =
                    GridCorner(record.m_nGridPosX, record.m_nGridPosY, m_nOffsetX, m_nOffsetY);
                piece->Setxpos(corner.x);
                piece->Setypos(corner.y);
            }
        }
    }
    // Any drag or placement in progress ends, and the next mouse event finds the cell afresh.
    m_ptrCurrentCell.reset();
    m_ptrHeldPiece.reset();
    m_bDragging = false;
    m_bPlacingPiece = false;
}

// The pieces stand in the puzzle's own coordinates, so they take its offsets.
void PuzzleObject::Refresh(DeviceContext& surface, Int16 offsetX, Int16 offsetY) {
    // The puzzle's own picture is drawn first, so its pieces appear on top of it.
    m_inner->Refresh(surface, offsetX, offsetY);
    if (m_inner->Visible()) {
        for (const auto& piece : m_ptrPieces) {
            piece->Refresh(surface, offsetX, offsetY);
        }
    }
}

void PuzzleObject::RefreshDirectXDD(Surface& surface, Int16 offsetX, Int16 offsetY) {
    m_inner->RefreshDirectXDD(surface, offsetX, offsetY);
    if (m_inner->Visible()) {
        for (const auto& piece : m_ptrPieces) {
            piece->RefreshDirectXDD(surface, offsetX, offsetY);
        }
    }
}

void PuzzleObject::Send(const std::string& message) {
    // No child is given, so the message is handled as the puzzle's own.
    SendMessage(*m_inner, message, nullptr);
}

void PuzzleObject::Firework() {
    bool verifyMode = false;
    bool isValid = false;
    // The flags that Interpret sets are not looked at.
    m_inner->Interpret("runsound highlight2", verifyMode, isValid);
}

}  // namespace quibbo
