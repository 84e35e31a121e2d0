#pragma once
// The cell file a play area's data file names on its sixth line: six lines,
// of which only the fourth (the shooter's cell list file) is used by a game.

#include <string>

#include "base/vb_math.h"

namespace quibbo {

class IGameObject;

// Where a file name was read: the file (as diagnostics name it) and the line.
struct ContentLine {
    std::string path;
    int line = 0;
};

struct CellFileValues {
    std::string m_strText;          // line 1
    Int16 m_nNumber = 0;            // line 2
    bool m_bFlag = false;           // line 3: "1" sets it
    std::string m_strCellListFile;  // line 4, resolved, install folder in front; empty for none
};

// Reads the sixth line of the play area's data file (`dataFileName`, install
// folder in front) and the cell file it names, resolved by `area` as its other
// data-file names. Nothing for "nothing"; problems are reported as file:line.
CellFileValues ReadCellFile(const std::string& dataFileName, IGameObject& area);

}  // namespace quibbo
