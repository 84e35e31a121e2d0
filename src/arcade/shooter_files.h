#pragma once
// The shooter's two files: the cell list (one data-file name a line: the
// cannon's first, the shots' last, the enemies' between) and the formations
// of enemies (pairs of X and Y, each formation closed by "*").

#include <string>
#include <vector>

#include "arcade/cell_file.h"
#include "base/vb_math.h"

namespace quibbo {

class IGameObject;

struct CoordObject {
    double X = 0;
    double Y = 0;
};
using Formation = std::vector<CoordObject>;

// A data-file name of the cell list, resolved (a content path), and where it stands.
struct CellListEntry {
    std::string dataFile;
    ContentLine namedAt;
};

// The names of the cell list file, each resolved with the path placeholders
// against `area`'s directory. Empty lines are skipped.
std::vector<CellListEntry> ReadCellList(const std::string& path, IGameObject& area);

// The formations of `path`, split at blanks and line breaks; a piece that is
// not a number, an X without its Y and pairs after the last "*" are reported
// (file:line) and left out.
std::vector<Formation> ReadFormations(const std::string& path);

}  // namespace quibbo
