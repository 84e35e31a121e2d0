/*
 * Builds on ObjectFixture. SetUp hooks an audio listener, writes the shared piece data and a short
 * tone, then refreshes the layer. A test calls LoadPuzzle or LoadPuzzleNaming to write the puzzle
 * object, create it and turn it on, then reads pieces back through Piece, Record and Layers and
 * drives it with Send and Run. TearDown turns the puzzle off and removes the listener before the
 * base teardown.
 */
#pragma once
// A title with the piece data every puzzle loads its pieces from (one 48 by
// 48 picture, a state for every type word), and a puzzle "Puzzle1" whose
// puzzle file a test writes from a list of pieces. The puzzle's parent keeps
// the messages it sends; fireworks and beeps are counted.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio_file_writer.h"
#include "puzzle/puzzle_object.h"
#include "support/message_log.h"
#include "support/object_fixture.h"

namespace quibbo::testing {

// Each field feeds one line of PuzzleText's piece block. The defaults give an immovable piece on
// column 0, row 0, with no velocity, state, layers or subtype.
struct PieceSpec {
    std::string type;
    int column = 0;
    int row = 0;
    std::string state{};
    int vx = 0;
    int vy = 0;
    bool movable = false;
    std::vector<std::string> layers{};
    std::string subtype{};
};

// The top-left corner of a cell once a puzzle file has set the offsets.
inline int CellX(int column) {
    // Columns begin one cell right of the x offset. With offsets 75 and 90, column 2 gives 75 + 48
    // × 3 = 219 and row 3 gives 90 + 48 × 3 = 234.
    return 75 + 48 * (column + 1);
}
inline int CellY(int row) {
    return 90 + 48 * row;
}

class PuzzleFixture : public ObjectFixture {
protected:
    void SetUp() override {
        ObjectFixture::SetUp();
        // A firework is counted for each Play of a path containing "highlight2", the sound that
        // Lab's sounds.txt names.
        platform.audio().SetListener([this](const AudioEvent& event) {
            if (event.kind == AudioEvent::Kind::Play &&
                event.path.find("highlight2") != std::string::npos) {
                ++fireworks;
            }
        });
        WritePieceData();
        // The tone sits in Info/Lab, where sounds.txt's <CurrentDirectory> entry points.
        const auto tone = install.path() / "Info/Lab/highlight2.wma";
        std::filesystem::create_directories(tone.parent_path());
        std::string error;
        ASSERT_TRUE(
            WriteAudioFile(tone.string(), MakeTone(0.05, 880.0), AudioFileKind::WmaV2, error))
            << error;
        UseLayer();
    }
    void TearDown() override {
        // A test that never loads a puzzle leaves it null. Turning a loaded puzzle off also stops
        // its run timer.
        if (puzzle) {
            puzzle->TurnOff();
        }
        // The listener captures this, so it is removed before the fixture goes.
        platform.audio().SetListener(nullptr);
        ObjectFixture::TearDown();
    }

    // The type words the piece data has states for.
    static std::vector<std::string> PieceTypes() {
        return {"light",
                "matter",
                "goal",
                "lpipe",
                "reverselpipe",
                "spipe",
                "leftmirror",
                "rightmirror",
                "solidtoliquidpipe",
                "solidobstacle",
                "solidliquidobstacle",
                "allobstacle",
                "liquidtogaspipe",
                "gastoliquidpipe",
                "liquidtosolidpipe",
                "BlueBlocker",
                "YellowBlocker",
                "RedBlocker",
                "AllBlocker",
                "obstacle",
                "obstaclerock",
                "BlueAdder",
                "bluefilter",
                "bluefactory",
                "wall"};
    }

    // Pieces reach their states and animation through piecedata.txt. states.txt holds a default
    // block and one block per type word. animation.txt plays piece.bmp through the single 48 by 48
    // frame in frames.txt.
    void WritePieceData() {
        const std::string dir = "Info/GlobalReferences/PuzzlePieces/";
        WritePicture(dir + "piece.bmp", 48, 48, RGB(30, 90, 200));
        std::string states = "default\nnothing\nshow\nnothing\n\n";
        for (const auto& type : PieceTypes()) {
            states += "\n" + type + "\nnothing\nshow\nnothing\n\n";
        }
        install.Write(dir + "states.txt", Lines(states));
        install.Write(
            dir + "animation.txt",
            Lines("\\Info\\GlobalReferences\\PuzzlePieces\\piece.bmp\n"
                  "<CurrentDirectory>\\frames.txt\nshow\n100\nloop\nnothing\nf\nstatedone"));
        install.Write(dir + "frames.txt", Lines("f\nnothing\n-1\n-1\n0\n0\n48\n48\n0"));
        install.Write(dir + "piecedata.txt",
                      Lines("<CurrentDirectory>\\states.txt\n<CurrentDirectory>\\animation.txt\n"
                            "nothing\nnothing\nnothing"));
    }

    // A puzzle file holding these pieces, in this order.
    static std::string PuzzleText(const std::vector<PieceSpec>& pieces) {
        // 8 rows and 12 columns give a 96-cell board. Each piece writes, in order: type, both
        // velocities, zero accelerations, mass 1, movable, x and y of 0, column, row, temperature
        // 20, state, visible, subtype, placeholders, the tag, its layers and "endlayers".
        std::string text = "test puzzle\nby the tests\n8\n12\nfree\nfree\n";
        for (const auto& p : pieces) {
            text += "piece\nbegin\n" + p.type + "\n" + std::to_string(p.vx) + "\n" +
                    std::to_string(p.vy) + "\n0\n0\n1\n" + (p.movable ? "True" : "False") +
                    "\n0\n0\n" + std::to_string(p.column) + "\n" + std::to_string(p.row) +
                    "\n20\n" + p.state + "\nTrue\n" + p.subtype + "\n-\n-\ntag\n-\n";
            for (const auto& layer : p.layers) {
                text += layer + "\n";
            }
            text += "endlayers\n-\n";
        }
        return text + "-\nendobjectdefinitions";
    }

    // Writes the puzzle object (named `name`) and its puzzle file(s), and loads it.
    void LoadPuzzle(const std::vector<PieceSpec>& pieces, const std::string& name = "Puzzle1",
                    const std::vector<PieceSpec>& easyPieces = {}) {
        // The easy file is always written, empty when no easy pieces are given.
        install.Write("Info/Puzzles/" + name + ".txt", Lines(PuzzleText(pieces)));
        install.Write("InfoEasy/Puzzles/" + name + ".txt", Lines(PuzzleText(easyPieces)));
        LoadPuzzleNaming("\\Info\\Puzzles\\<objectname>.txt", name);
    }

    // The puzzle whose data file names `puzzleFile` on its sixth line.
    void LoadPuzzleNaming(const std::string& puzzleFile, const std::string& name = "Puzzle1") {
        // data.txt's third line lists the sounds and its sixth names the puzzle file, whose
        // "<objectname>" is filled with this name.
        WriteObject("Lab", {.type = "puzzle", .name = name});
        install.Write("Info/Lab/sounds.txt",
                      Lines("highlight2\n<CurrentDirectory>\\highlight2.wma\nnonloop\n"));
        install.Write("Info/Lab/data.txt",
                      Lines("nothing\nnothing\n<CurrentDirectory>\\sounds.txt\n"
                            "nothing\nnothing\n" +
                            puzzleFile));
        UseLayer();
        auto object = Create("Lab");
        // The cast fails the test if Lab did not become a PuzzleObject.
        puzzle = std::dynamic_pointer_cast<PuzzleObject>(object);
        ASSERT_TRUE(puzzle);
        puzzle->SetParent(parent);
        puzzle->TurnOn();
    }

    const GameObjectPtr& Piece(std::size_t index) const { return puzzle->Pieces().at(index); }
    PuzzlePieceMemento& Record(std::size_t index) const {
        return *puzzle->Pieces().at(index)->GetPuzzlePieceInfo();
    }

    std::vector<std::string> Layers(std::size_t index) const {
        std::vector<std::string> names;
        for (const auto& layer : Record(index).m_ptrLayers) {
            names.push_back(layer.m_strName);
        }
        return names;
    }

    int Beeps() {
        const auto& calls = platform.shell().Calls();
        return static_cast<int>(std::count_if(calls.begin(), calls.end(), [](const ShellCall& c) {
            return c.kind == ShellCall::Kind::Beep;
        }));
    }

    void Send(const std::string& message) { SendMessage(*puzzle, message, nullptr); }

    // Starts the run and lets `ticks` ticks of 100 ms go by.
    void Run(int ticks) {
        Send("startpuzzle");
        platform.clock().Advance(100 * ticks);
    }

    std::shared_ptr<PuzzleObject> puzzle;
    std::shared_ptr<MessageLog> parent = std::make_shared<MessageLog>();
    int fireworks = 0;
};

}  // namespace quibbo::testing
