/*
 * Reads the shooter's two data files. ReadCellList keeps each non-blank trimmed line, resolved
 * through the area's LoadCurrentDirectory, along with the file and line it came from.
 * ReadFormations cuts the formations file at blanks and tabs, pairs the numbers as X then Y, and
 * closes a formation at each "*". It reports bad pieces through the reader and leaves them out.
 */
#include "arcade/shooter_files.h"

#include <algorithm>
#include <optional>

#include "base/vb_text.h"
#include "content/content_reader.h"
#include "content/text_files.h"
#include "object/i_game_object.h"

namespace quibbo {

std::vector<CellListEntry> ReadCellList(const std::string& path, IGameObject& area) {
    std::vector<CellListEntry> entries;
    auto reader = ContentReader::Open(path);
    // A file that cannot be opened gives an empty list.
    while (reader && !reader->AtEnd()) {
        const std::string line(TrimBlanks(reader->ReadLine()));
        if (!line.empty()) {
            entries.push_back(
                {area.LoadCurrentDirectory(line), {reader->path(), reader->LineNumber()}});
        }
    }
    return entries;
}

std::vector<Formation> ReadFormations(const std::string& path) {
    std::vector<Formation> formations;
    auto reader = ContentReader::Open(path);
    if (!reader) {
        return formations;
    }
    Formation current;
    // The X read so far (none when it was not a number), waiting for its Y.
    std::optional<std::optional<double>> pendingX;
    int pendingLine = 0;
    while (!reader->AtEnd()) {
        std::string line = reader->ReadLine();
        std::replace(line.begin(), line.end(), '\t', ' ');
        for (const std::string& piece : SplitNonEmpty(line, " ")) {
            if (piece == "*") {
                if (pendingX) {
                    reader->ProblemAt(pendingLine, "an X without its Y is left out");
                    pendingX.reset();
                }
                // Each "*" closes a formation, even an empty one, so "* *" adds an empty
                // formation.
                formations.push_back(std::move(current));
                current.clear();
                continue;
            }
            std::optional<double> number = ParseDecimal(piece);
            if (!number || *number < -32768 || *number > 32767) {
                reader->Problem("\"" + piece + "\" is not a 16-bit number; its pair is left out");
                number.reset();
            }
            if (!pendingX) {
                pendingX = number;
                // This line is kept for the report when a "*" arrives before the Y.
                pendingLine = reader->LineNumber();
            } else {
                if (*pendingX && number) {
                    current.push_back({**pendingX, *number});
                }
                pendingX.reset();
            }
        }
    }
    // Pairs with no closing "*" never reach the result.
    if (!current.empty() || pendingX) {
        reader->Problem("the pairs after the last \"*\" belong to no formation; they are left out");
    }
    return formations;
}

}  // namespace quibbo
