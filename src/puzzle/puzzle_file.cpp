/*
 * Turns a puzzle file into a PuzzleFile record. A parser bound to one ContentReader reads the six
 * header lines, then piece blocks of nineteen field lines plus layer lines up to the end-of-layers
 * line, until the end-of-pieces line. m_line holds the line just read. m_fieldLine tells the
 * complaint helpers which earlier field line a problem is about. A piece cut off by the file's end
 * is dropped, and the pieces before it are kept.
 */
#include "puzzle/puzzle_file.h"

#include <cmath>
#include <optional>

#include "base/string_functions.h"
#include "base/vb_text.h"
#include "content/content_reader.h"

namespace quibbo {
namespace {

// The header lines are kept whole. Only the third and fourth, the rows and columns, are checked as
// numbers.
constexpr int kHeaderLines = 6;
// Lines of a piece block from its type line to its first layer line.
constexpr int kFieldLines = 19;

// Blanks are trimmed and case is ignored, so " EndLayers " still ends a piece's layers.
bool IsLine(const std::string& line, const char* word) {
    return EqualsNoCase(TrimBlanks(line), word);
}

// Reads one piece file after another; every complaint names the line just read.
class PuzzleFileParser {
public:
    explicit PuzzleFileParser(ContentReader& reader) : m_reader(reader) {}

    // Each round reads two lines and tests only the second against the end-of-pieces line;
    // ReadPiece then takes the line after it as the type line. A failed header gives an empty
    // file, and a missing end line still keeps every complete piece.
    PuzzleFile Parse() {
        PuzzleFile file;
        if (!ReadHeader(file)) {
            return file;
        }
        for (;;) {
            if (!Next()) {
                m_reader.Problem(std::string("the file ends before its \"") + kEndOfPieces +
                                 "\" line; the pieces read so far are used");
                return file;
            }
            // Ending here leaves the loop, so the same complaint is raised after it as for the
            // first read.
            if (!Next()) {
                break;  // reported below
            }
            if (IsLine(m_line, kEndOfPieces)) {
                return file;
            }
            auto piece = ReadPiece();
            if (!piece) {
                return file;
            }
            file.pieces.push_back(std::move(*piece));
            // The result is not checked: if the file ends, the next round's first read raises the
            // complaint.
            Next();  // the line after "endlayers" is not used
        }
        m_reader.Problem(std::string("the file ends before its \"") + kEndOfPieces +
                         "\" line; the pieces read so far are used");
        return file;
    }

private:
    bool Next() {
        if (m_reader.AtEnd()) {
            return false;
        }
        m_line = m_reader.ReadLine();
        return true;
    }

    bool ReadHeader(PuzzleFile& file) {
        for (int i = 0; i < kHeaderLines; ++i) {
            if (!Next()) {
                m_reader.Problem("the file ends inside its six header lines; it has no pieces");
                return false;
            }
            file.header.push_back(m_line);
            // The row count is parsed only for its complaint, and its value is dropped.
            if (i == 2) {
                Integer("the number of rows");
            } else if (i == 3 && !ParseDecimal(m_line)) {
                m_reader.Problem("the number of columns, \"" + m_line + "\", is not a number");
            }
        }
        return true;
    }

    // The piece whose type line comes next; none when the file ends inside it.
    std::optional<PuzzlePieceMemento> ReadPiece() {
        // The type line is the one after the line just read, so its number is taken before any
        // field is read.
        const int typeLine = m_reader.LineNumber() + 1;
        PuzzlePieceMemento piece;
        std::vector<std::string> fields;
        for (int i = 0; i < kFieldLines; ++i) {
            if (!Next()) {
                return CutShort(typeLine);
            }
            fields.push_back(m_line);
        }
        // Fields are checked in file order, so each complaint names its own line.
        const int first = typeLine;
        // Each lookup sets m_fieldLine, so a complaint names that field's own line instead of the
        // nineteenth field line, which was read last.
        const auto at = [&](int index) -> const std::string& {
            m_fieldLine = first + index;
            return fields[static_cast<std::size_t>(index)];
        };
        piece.m_strType = std::string(TrimBlanks(at(0)));
        piece.m_nVelocityX = Integer("the velocity", at(1));
        piece.m_nVelocityY = Integer("the velocity", at(2));
        piece.m_nAccelerationX = Integer("the acceleration", at(3));
        piece.m_nAccelerationY = Integer("the acceleration", at(4));
        piece.m_nMass = Integer("the mass", at(5));
        piece.m_bMovable = Boolean("movable", at(6));
        // Positions get the board shift before rounding: an x of "1.5" becomes 76.5, which rounds
        // to 76.
        piece.m_nXPos = Integer("the x position", at(7), kPuzzleXShift);
        piece.m_nYPos = Integer("the y position", at(8), kPuzzleYShift);
        piece.m_nGridPosX = Integer("the grid column", at(9));
        piece.m_nGridPosY = Integer("the grid row", at(10));
        piece.m_nTemperature = Integer("the temperature", at(11));
        piece.m_strState = at(12);
        piece.m_bVisible = Boolean("visible", at(13));
        piece.m_strSubType = at(14);
        piece.m_nAngle = 0;
        piece.m_strTag = at(17);
        // Cleared so that layer complaints fall back to Problem and name the current layer line.
        m_fieldLine = 0;
        for (;;) {
            if (!Next()) {
                return CutShort(typeLine);
            }
            if (IsLine(m_line, kEndOfLayers)) {
                return piece;
            }
            // Duplicates are found by name with case ignored, so "Red" after "red" is reported and
            // dropped.
            if (HasLayer(piece, m_line)) {
                m_reader.Problem("the layer \"" + m_line +
                                 "\" is given twice for this piece; the second is ignored");
            } else {
                piece.m_ptrLayers.push_back({m_line, "", m_line});
            }
        }
    }

    std::nullopt_t CutShort(int typeLine) {
        m_reader.Problem("the file ends inside the piece that begins at line " +
                         std::to_string(typeLine) + "; that piece is left out");
        return std::nullopt;
    }

    static bool HasLayer(const PuzzlePieceMemento& piece, const std::string& name) {
        for (const auto& layer : piece.m_ptrLayers) {
            if (EqualsNoCase(layer.m_strName, name)) {
                return true;
            }
        }
        return false;
    }

    void FieldProblem(const std::string& text) const {
        if (m_fieldLine > 0) {
            m_reader.ProblemAt(m_fieldLine, text);
        } else {
            m_reader.Problem(text);
        }
    }

    // A whole number (fractions rounded, halves to even), plus `shift`; 0 when
    // the text is no number, the nearest 16-bit value when it is too large.
    Int16 Integer(const std::string& what, const std::string& text, double shift = 0) {
        const auto number = ParseDecimal(text);
        if (!number) {
            FieldProblem(what + ", \"" + text + "\", is not a number; 0 is used");
            return 0;
        }
        // Halves go to the even neighbour: "2.5" gives 2 and "3.5" gives 4.
        const double rounded = RoundHalfEven(*number + shift);
        const Int16 value = SaturateToInt16(rounded);
        // The two differ only when saturation applied: "40000" becomes 32767 and is reported.
        if (rounded != value) {
            FieldProblem(what + ", \"" + text + "\", is out of range; " + std::to_string(value) +
                         " is used");
        }
        return value;
    }
    Int16 Integer(const std::string& what) { return Integer(what, m_line); }

    bool Boolean(const std::string& what, const std::string& text) {
        const auto word = TrimBlanks(text);
        if (EqualsNoCase(word, "True")) {
            return true;
        }
        if (EqualsNoCase(word, "False")) {
            return false;
        }
        // Any number counts, with nonzero meaning true: "-1" gives true and "0" gives false.
        if (const auto number = ParseDecimal(word)) {
            return *number != 0;
        }
        FieldProblem("\"" + what + "\" must be True, False or a number, not \"" + text +
                     "\"; False is used");
        return false;
    }

    // The file's x and y are board positions; the record keeps screen ones.
    static constexpr double kPuzzleXShift = 75;
    static constexpr double kPuzzleYShift = 90;

    ContentReader& m_reader;
    std::string m_line;
    int m_fieldLine = 0;
};

}  // namespace

PuzzleFile ReadPuzzleFile(ContentReader& reader) {
    return PuzzleFileParser(reader).Parse();
}

std::optional<PuzzleFile> LoadPuzzleFile(const std::string& path) {
    auto reader = ContentReader::Open(path);
    // A file that cannot be opened gives no result, while a broken one still yields whatever was
    // read.
    if (!reader) {
        return std::nullopt;
    }
    return ReadPuzzleFile(*reader);
}

std::string PuzzleFileName(const std::string& dataLine, const std::string& objectName, bool easy) {
    const std::string named = SF_replace(dataLine, "<objectname>", objectName);
    return easy ? SF_replace(named, "Info", "InfoEasy") : named;
}

}  // namespace quibbo
