#pragma once
// A puzzle file: six header lines, then one block of lines per starting piece,
// then an end line. Reading never runs past the end of the file and never
// stops on a bad field: each fault is one "file:line: message" diagnostic,
// and the field takes a harmless value.

#include <optional>
#include <string>
#include <vector>

#include "object/puzzle_piece_memento.h"

namespace quibbo {

class ContentReader;

struct PuzzleFile {
    std::vector<std::string> header;  // the six header lines (fewer when the file is cut short)
    // The pieces in file order, each with its type word; names are given when
    // the pieces are made.
    std::vector<PuzzlePieceMemento> pieces;
};

// The line that ends the list of pieces, and the one that ends a piece's layers.
inline constexpr const char* kEndOfPieces = "endobjectdefinitions";
inline constexpr const char* kEndOfLayers = "endlayers";

PuzzleFile ReadPuzzleFile(ContentReader& reader);
// The file at this path (install folder in front); none when it is missing,
// which the usual "not found" message box reports.
std::optional<PuzzleFile> LoadPuzzleFile(const std::string& path);

// The puzzle file a puzzle's data file names: "<objectname>" becomes the
// puzzle's name and, in the easy setting, the first "Info" becomes "InfoEasy".
std::string PuzzleFileName(const std::string& dataLine, const std::string& objectName, bool easy);

}  // namespace quibbo
