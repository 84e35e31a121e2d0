/*
 * Reads a play area's cell file in two steps: it takes the sixth line of the area's data file as
 * the cell file's name, then reads up to six lines of that file into CellFileValues. Missing lines
 * become "nothing", and every problem is reported against the file and line it came from.
 */
#include "arcade/cell_file.h"

#include <vector>

#include "base/global_variables.h"
#include "content/content_reader.h"
#include "content/text_files.h"
#include "object/i_game_object.h"

namespace quibbo {
namespace {

constexpr int kDataFileLines = 6;
constexpr int kCellFileLines = 6;

// The cell file's name: the data file's sixth line, or "nothing".
std::string CellFileName(const std::string& dataFileName) {
    // A data file that is missing gives "nothing" without a further report here.
    auto data = ContentReader::OpenIfExists(dataFileName);
    if (!data) {
        return "nothing";  // loading the object has said so
    }
    std::string line;
    // Only the line read last is kept. With a four-line data file, AtEnd is true at i = 4, so a
    // problem is reported and "nothing" is returned.
    for (int i = 0; i < kDataFileLines; ++i) {
        if (data->AtEnd()) {
            data->Problem(
                "a play area's data file names its cell file on line 6; "
                "there is none, so the game has no cell file");
            return "nothing";
        }
        line = data->ReadLine();
    }
    return line;
}

}  // namespace

CellFileValues ReadCellFile(const std::string& dataFileName, IGameObject& area) {
    CellFileValues values;
    const std::string name = CellFileName(dataFileName);
    if (IsNothing(name)) {
        return values;
    }
    // The name is resolved by the area as its other data-file names are, with the install folder
    // put in front. A file that cannot be opened leaves every value at its default.
    auto file = ContentReader::Open(g_strAppPath + area.LoadCurrentDirectory(name));
    if (!file) {
        return values;
    }
    // Only the fourth line matters to a game: a short file still gives what it has.
    std::vector<std::string> lines;
    while (lines.size() < kCellFileLines && !file->AtEnd()) {
        lines.push_back(file->ReadLine());
    }
    if (lines.size() < kCellFileLines) {
        file->Problem("the cell file has " + std::to_string(lines.size()) +
                      " lines of six; the missing ones count as nothing");
    }
    lines.resize(kCellFileLines, "nothing");
    values.m_strText = lines[0];
    if (const auto number = ParseDecimal(lines[1]);
        number && *number >= -32768 && *number <= 32767) {
        values.m_nNumber = CInt(*number);
    } else if (!IsNothing(lines[1])) {
        file->ProblemAt(
            2, "the cell file's number, \"" + lines[1] + "\", is not a 16-bit number; 0 is used");
    }
    values.m_bFlag = lines[2] == "1";
    if (!IsNothing(lines[3])) {
        values.m_strCellListFile = g_strAppPath + area.LoadCurrentDirectory(lines[3]);
    }
    return values;
}

}  // namespace quibbo
