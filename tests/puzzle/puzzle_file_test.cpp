/*
 * Tests LoadPuzzleFile, which parses a puzzle file into six header lines and a list of piece
 * records and reports problems as diagnostics. It also tests PuzzleFileName, which builds a puzzle
 * file path from an object name and the easy setting. Read writes the text to Info/p.txt,
 * refreshes the layer and loads it through g_strAppPath with backslash separators.
 */
#include "puzzle/puzzle_file.h"

#include <gtest/gtest.h>

#include "base/global_variables.h"
#include "base/string_functions.h"
#include "support/object_fixture.h"

namespace quibbo {
namespace {

class PuzzleFileTest : public testing::ObjectFixture {
protected:
    // Every case below expects a value back, even for cut or broken text.
    std::optional<PuzzleFile> Read(const std::string& text) {
        install.Write("Info/p.txt", text);
        UseLayer();
        return LoadPuzzleFile(g_strAppPath + "\\Info\\p.txt");
    }
};

// Header, one piece with every field, and the end lines.
const char* const kOnePiece =
    "title\r\nauthor\r\n8\r\n12.0\r\nfree\r\nfree\r\n"
    "piece\r\nbegin\r\nlight\r\n10\r\n-2.5\r\n3\r\n4\r\n5\r\ntrue\r\n12.5\r\n-1.5\r\n2\r\n3\r\n"
    "37\r\nblue\r\n0\r\nordered\r\nx\r\ny\r\nmytag\r\nz\r\nred\r\nBlue\r\nENDLAYERS\r\nafter\r\n"
    "-\r\nEndObjectDefinitions\r\nnot read\r\n";

// Keywords match in any case ("ENDLAYERS", "EndObjectDefinitions"), and the line after the end
// line is never read. The file's x and y are shifted by 75 and 90 before rounding. Layer names
// keep their written case.
TEST_F(PuzzleFileTest, APieceBlockFillsEveryFieldOfTheRecord) {
    const auto file = Read(kOnePiece);
    ASSERT_TRUE(file);
    EXPECT_TRUE(diagnostics.empty()) << diagnostics.front();
    EXPECT_EQ(file->header,
              (std::vector<std::string>{"title", "author", "8", "12.0", "free", "free"}));
    ASSERT_EQ(file->pieces.size(), 1u);
    const PuzzlePieceMemento& p = file->pieces[0];
    EXPECT_EQ(p.m_strType, "light");
    EXPECT_EQ(p.m_nVelocityX, 10);
    EXPECT_EQ(p.m_nVelocityY, -2);  // halves to even
    EXPECT_EQ(p.m_nAccelerationX, 3);
    EXPECT_EQ(p.m_nAccelerationY, 4);
    EXPECT_EQ(p.m_nMass, 5);
    EXPECT_TRUE(p.m_bMovable);
    EXPECT_EQ(p.m_nXPos, 88);  // 12.5 + 75 = 87.5, to even
    EXPECT_EQ(p.m_nYPos, 88);  // -1.5 + 90 = 88.5, to even
    EXPECT_EQ(p.m_nGridPosX, 2);
    EXPECT_EQ(p.m_nGridPosY, 3);
    EXPECT_EQ(p.m_nTemperature, 37);
    EXPECT_EQ(p.m_strState, "blue");
    EXPECT_FALSE(p.m_bVisible);  // the number 0
    EXPECT_EQ(p.m_strSubType, "ordered");
    EXPECT_EQ(p.m_nAngle, 0);
    EXPECT_EQ(p.m_strTag, "mytag");
    ASSERT_EQ(p.m_ptrLayers.size(), 2u);
    EXPECT_EQ(p.m_ptrLayers[1].m_strName, "Blue");
    EXPECT_EQ(p.m_ptrLayers[1].m_pValue, "Blue");
}

// Each broken file ends, keeps what was whole, and says where it went wrong.
TEST_F(PuzzleFileTest, BrokenFilesGiveOneDiagnosticAtTheirLineAndNeverHang) {
    const std::string header = "t\r\na\r\n8\r\n12\r\nf\r\nf\r\n";
    const std::string block =
        "piece\r\nbegin\r\nlight\r\n1\r\n2\r\n0\r\n0\r\n0\r\nFalse\r\n0\r\n0\r\n"
        "1\r\n1\r\n0\r\nred\r\nTrue\r\n\r\n-\r\n-\r\n-\r\n-\r\n";
    const struct {
        const char* what;
        std::string text;
        std::size_t pieces;
        const char* diagnostic;
    } cases[] = {
        {"cut in the header", "t\r\na\r\n8\r\n", 0, "p.txt:3: the file ends inside its six header"},
        {"no end lines", header + block + "endlayers\r\n-\r\n", 1,
         "p.txt:29: the file ends before its \"endobjectdefinitions\""},
        {"cut inside a piece", header + block.substr(0, 40), 0,
         "the piece that begins at line 9; that piece is left out"},
        {"cut inside the layers", header + block + "red\r\n", 0,
         "p.txt:28: the file ends inside the piece that begins at line 9"},
        {"a layer twice",
         header + block + "red\r\nRED\r\nendlayers\r\n-\r\n-\r\nendobjectdefinitions\r\n", 1,
         "p.txt:29: the layer \"RED\" is given twice"},
        {"a word for a number",
         header + SF_replace(block, "\r\n1\r\n2\r\n", "\r\nfast\r\n2\r\n") +
             "endlayers\r\n-\r\n-\r\nendobjectdefinitions\r\n",
         1, "p.txt:10: the velocity, \"fast\", is not a number; 0 is used"},
        {"a number out of range",
         header + SF_replace(block, "\r\n1\r\n1\r\n", "\r\n99999\r\n1\r\n") +
             "endlayers\r\n-\r\n-\r\nendobjectdefinitions\r\n",
         1, "p.txt:18: the grid column, \"99999\", is out of range; 32767 is used"},
        {"a word for a boolean",
         header + SF_replace(block, "False", "maybe") +
             "endlayers\r\n-\r\n-\r\nendobjectdefinitions\r\n",
         1, "p.txt:15: \"movable\" must be True, False or a number"},
        {"rows not a number", "t\r\na\r\neight\r\n12\r\nf\r\nf\r\n-\r\nendobjectdefinitions\r\n", 0,
         "p.txt:3: the number of rows, \"eight\", is not a number"},
    };
    // Each case starts with no diagnostics and must give exactly one. block.substr(0, 40) stops
    // after "Fals", inside the movable line, so that piece is dropped. "red" then "RED" counts as
    // a repeat, yet the piece is kept. 99999 is clamped to 32767.
    for (const auto& c : cases) {
        diagnostics.clear();
        const auto file = Read(c.text);
        ASSERT_TRUE(file) << c.what;
        EXPECT_EQ(file->pieces.size(), c.pieces) << c.what;
        ASSERT_EQ(diagnostics.size(), 1u) << c.what;
        EXPECT_NE(diagnostics[0].find(c.diagnostic), std::string::npos)
            << c.what << ": " << diagnostics[0];
    }
}

// With easy set, only the first "info", in any case, becomes "InfoEasy", so "info.txt" in the
// second case stays. Only the first "<objectname>" is filled, so the third case keeps its second
// one.
TEST_F(PuzzleFileTest, TheEasySettingReplacesOnlyTheFirstInfo) {
    const struct {
        const char* line;
        bool easy;
        const char* expected;
    } cases[] = {
        {"\\Info\\Puzzles\\<objectname>.txt", false, "\\Info\\Puzzles\\Puzzle2.txt"},
        {"\\Info\\Puzzles\\<ObjectName>info.txt", true, "\\InfoEasy\\Puzzles\\Puzzle2info.txt"},
        {"\\info\\<objectname>\\<objectname>.txt", true, "\\InfoEasy\\Puzzle2\\<objectname>.txt"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PuzzleFileName(c.line, "Puzzle2", c.easy), c.expected) << c.line;
    }
}

}  // namespace
}  // namespace quibbo
