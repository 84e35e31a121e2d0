#pragma once
// The light-and-matter puzzle: a board of 12 by 8 cells, the pieces a puzzle
// file starts it with and the ones the child drops from the piece menu, the
// mouse (placing, dragging, the medical book) and the run, whose 100 ms ticks
// move light and matter through the pieces towards the goal.
//
// The pieces are not children: the puzzle owns them, draws them after its own
// picture, and they stand in the same coordinates as the puzzle itself.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "object/puzzle_piece_memento.h"
#include "object/region.h"
#include "render/subgame_timers.h"
#include "types/game_object_wrapper.h"

namespace quibbo {

struct PuzzleFile;
struct PuzzleRule;

// Where every piece, whatever its type, is loaded from.
inline constexpr const char* kPieceDataFile =
    "\\info\\globalreferences\\puzzlepieces\\piecedata.txt";

class PuzzleObject : public GameObjectWrapper,
                     public Subgame,
                     public std::enable_shared_from_this<PuzzleObject> {
public:
    PuzzleObject();
    ~PuzzleObject() override;

    void LoadObject(const std::string& objType, const std::string& objName,
                    const std::string& dataFileName, Int16 depth,
                    std::weak_ptr<MessageHandler> Parent, Int16& width, Int16& height,
                    const std::string& Children, std::weak_ptr<IGameObject> derivedObject,
                    const std::string& preferences, DeviceContext* DrawingSurfaceNew) override;
    // The run's messages, anywhere in the message.
    static constexpr const char* kStartPuzzle = "startpuzzle";
    static constexpr const char* kStopPuzzle = "stoppuzzle";
    static constexpr const char* kResetPuzzle = "resetpuzzle";
    static bool TakesMessage(const std::string& message);
    void HandleMessage(const std::string& message, IGameObject* child, bool& verifyMode,
                       bool& isValid) override;
    void TurnOn() override;
    void TurnOff() override;
    void UpdateGameObject(Int16 X, Int16 Y, const std::string& action) override;
    void Refresh(DeviceContext& surface, Int16 offsetX, Int16 offsetY) override;
    void RefreshDirectXDD(Surface& surface, Int16 offsetX, Int16 offsetY) override;
    void Release(bool finalRelease) override;

    // One tick of the run.
    void UpdateGameData() override;
    // The run timer's id; 0 while the run is off.
    TimerId PuzzleUpdateTimerID() const { return m_PuzzleUpdateTimerID; }
    TimerId UpdateTimerID() const override { return m_PuzzleUpdateTimerID; }

    // The puzzle file for the normal or the easy setting, as a content path;
    // empty for a puzzle without one.
    std::string PuzzleFilePath(bool easy);

    // Read-only views, for drawing, dumps and tests.
    const std::vector<GameObjectPtr>& Pieces() const { return m_ptrPieces; }
    const std::vector<PuzzlePieceMemento>& PieceRecords() const { return m_ptrPieceRecords; }
    const RegionList& Cells() const { return m_ptrCells; }
    const std::vector<std::string>& HeaderLines() const { return m_strHeader; }
    Int16 OffsetX() const { return m_nOffsetX; }
    Int16 OffsetY() const { return m_nOffsetY; }
    bool Dragging() const { return m_bDragging; }
    bool PlacingPiece() const { return m_bPlacingPiece; }
    const GameObjectPtr& HeldPiece() const { return m_ptrHeldPiece; }

private:
    // Loading and pieces
    void ReadPuzzleFile(const std::string& path);
    void LoadPiecesFrom(const PuzzleFile& file);
    GameObjectPtr MakePiece(const std::string& type);
    // False, and nothing placed, when the tool is no piece the piece data knows.
    bool PlaceNewPiece(const std::string& action);
    void DropHeldPiece();
    void Reset();

    // The mouse
    void FindCurrentCell(Int16 X, Int16 Y);
    void AskMedicalBook(Int16 X, Int16 Y);
    void PickUpPiece(Int16 X, Int16 Y);

    // The run
    void StartRun();
    void StopRun();
    void MovePieces();
    // Whether the tick ends here.
    bool Meet(IGameObject& piece, PuzzlePieceMemento& record, IGameObject& met);
    bool Apply(const PuzzleRule& rule, IGameObject& piece, PuzzlePieceMemento& record,
               IGameObject& met);
    void ReachGoal(IGameObject& piece, PuzzlePieceMemento& record, IGameObject& met);
    void TellTheGameItWasWon();
    void Firework();
    // Through the puzzle's own message handling, as if it had sent it itself.
    void Send(const std::string& message);

    Int16 m_nOffsetX = 0;
    Int16 m_nOffsetY = 0;
    RegionList m_ptrCells;
    std::vector<GameObjectPtr> m_ptrPieces;
    std::vector<PuzzlePieceMemento> m_ptrPieceRecords;
    int m_nPieceCount = 0;
    std::vector<std::string> m_strHeader;
    std::string m_strPuzzleFileLine;  // as the data file gives it
    bool m_bDragging = false;
    bool m_bPlacingPiece = false;
    GameObjectPtr m_ptrHeldPiece;
    std::optional<Region> m_ptrCurrentCell;
    TimerId m_PuzzleUpdateTimerID = 0;
    bool m_bGoalReported = false;
};

}  // namespace quibbo
