/*
 * Checks what creating a game object from its files produces. Path placeholders are resolved
 * against the object's folder, and the size comes from the first frame. Children are built from
 * the children file with per-line settings, and global objects join as shared children. Bad or
 * missing content is reported with its file and line while the rest still loads. Each test writes
 * files through the fixture, calls Create, and then inspects the object, the diagnostics or the
 * shell calls; Inner unwraps the wrapper to reach state that the wrapper does not expose.
 */
#include <gtest/gtest.h>

#include "object/game_object.h"
#include "object/path_placeholders.h"
#include "support/object_fixture.h"
#include "types/game_object_wrapper.h"

namespace quibbo {
namespace {

using ObjectLoadingTest = testing::ObjectFixture;

// A dynamic_cast to a reference throws std::bad_cast when the object is not a GameObjectWrapper,
// so a wrong type fails the test instead of yielding null.
GameObject& Inner(const GameObjectPtr& object) {
    return dynamic_cast<GameObjectWrapper&>(*object).inner();
}

TEST_F(ObjectLoadingTest, ResolvesPathPlaceholders) {
    WriteObject("Rooms/Lab", {.type = "button", .name = "scalpeltool"});
    const auto object = Create("Rooms/Lab");
    ASSERT_TRUE(object);
    // <PreviousDirectory> resolves to the folder one level up (Rooms) and <CurrentDirectory> to
    // the object's own folder, whatever the case of the placeholder. When two placeholders appear,
    // only the first found is replaced, so <ObjectType> survives beside <ObjectName> but becomes
    // button when it is alone.
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        {"<PreviousDirectory>\\states.txt", "\\Info\\Rooms\\states.txt"},
        {"<CurrentDirectory>\\<ObjectName>.txt", "\\Info\\Rooms\\Lab\\scalpeltool.txt"},
        {"<currentdirectory>\\x.txt", "\\Info\\Rooms\\Lab\\x.txt"},
        {"<GlobalDirectory>\\sounds\\a.wav", "\\Info\\GlobalReferences\\sounds\\a.wav"},
        {"\\Info\\<ObjectName>_<ObjectType>.txt", "\\Info\\scalpeltool_<ObjectType>.txt"},
        {"\\Info\\<ObjectType>.txt", "\\Info\\button.txt"},
        {"\\Info\\<RootObjectName>\\pic.bmp", "\\Info\\scalpel\\pic.bmp"},
        {"\\Info\\<ObjectName><ObjectName>", "\\Info\\scalpeltool<ObjectName>"},
        {"\\plain\\path.txt", "\\plain\\path.txt"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(object->LoadCurrentDirectory(c.in), c.out) << c.in;
    }
    // With the name toolcursorobject the root name comes out empty, which leaves a doubled
    // backslash where it stood.
    object->SetObjectName("toolcursorobject");
    EXPECT_EQ(object->LoadCurrentDirectory("\\Info\\<RootObjectName>\\x"), "\\Info\\\\x");
}

// Plain has no animation and NoPicture's picture line is nothing, so both fall back to 800 by 600.
TEST_F(ObjectLoadingTest, SizeComesFromTheFirstFrameOrIs800By600) {
    WriteObject("Plain", {.name = "plain", .states = "default\nnothing\nnothing\nnothing\n\n"});
    WriteObject("NoPicture", {.name = "nopic", .animation = "nothing\nignored"});
    // Framed's first frame holds 120/300 and 40/200 on its third and fourth lines; the expected
    // 300 by 200 is the part after each slash, not the 50 and 60 further down.
    WriteObject("Framed", {.name = "framed",
                           .animation = "\\Info\\Framed\\pic.bmp\n<CurrentDirectory>\\frames.txt",
                           .frames = "f1\nnothing\n120/300\n40/200\n0\n0\n50\n60\n\n"
                                     "f2\nnothing\n5\n5\n0\n0\n70\n80\n"});
    // Structured bindings unpack each tuple into a folder and its expected width and height.
    for (const auto& [folder, w, h] : {std::tuple{"Plain", 800, 600}, std::tuple{"NoPicture", 800, 600},
                                       std::tuple{"Framed", 300, 200}}) {
        const auto object = Create(folder);
        ASSERT_TRUE(object) << folder;
        EXPECT_EQ(object->width(), w) << folder;
        EXPECT_EQ(object->height(), h) << folder;
    }
}

TEST_F(ObjectLoadingTest, ChildrenLinesWinOverTheirHeaders) {
    const std::string states =
        "default\nnothing\nnothing\nnothing\n\n\nopen\nnothing\nnothing\nnothing\n\n\n"
        "wave\nnothing\nnothing\nnothing\n\n";
    // The door's own preferences ask for visible_off, state_open and xpos_5, yet the assertions
    // below show none of them applied. Its line in the room's children file replaces them entirely
    // rather than merging with them.
    WriteObject("Room/Door", {.name = "door", .states = states, .preferences = "visible_off state_open xpos_5"});
    WriteObject("Room/Sign", {.name = "sign", .states = states, .preferences = "visible_off"});
    // The blank line is skipped and the spaces around the sign's line are trimmed, so exactly two
    // children load.
    WriteObject("Room", {.type = "hall", .name = "room", .states = states,
                         .children = "<CurrentDirectory>\\Door\\header.txt xpos_-12.5 ypos_7\n"
                                     "\n"
                                     "  <CurrentDirectory>\\Sign\\header.txt   visible_off state_open runstate_wave  "});
    const auto room = Create("Room");
    ASSERT_TRUE(room);
    ASSERT_EQ(room->Children().Count(), 2u);
    const auto door = room->Children().Get("door");
    EXPECT_TRUE(door->Visible());                  // the line gave no "visible" word
    EXPECT_EQ(door->CurrentState(), "default");    // nor a state
    EXPECT_EQ(door->xpos(), -12);                  // rounded, halves to even
    EXPECT_EQ(door->ypos(), 7);
    // The lookup ignores case: the sign is named sign but found as SIGN.
    const auto sign = room->Children().Get("SIGN");
    EXPECT_FALSE(sign->Visible());
    EXPECT_EQ(sign->CurrentState(), "wave");
    // state_open followed by runstate_wave leaves the sign running wave with open as the state it
    // returns to.
    EXPECT_EQ(Inner(sign).ReturnStates(), std::vector<std::string>{"open"});
    EXPECT_EQ(sign->Parent(), room);
}

TEST_F(ObjectLoadingTest, GlobalObjectsJoinAsChildren) {
    WriteObject("Cursor", {.type = "tool", .name = "handcursor",
                           .states = "default\nnothing\nnothing\nnothing\n\n"});
    // The list of global objects points at the cursor's header file.
    install.Write("Info/globalgameobjects.txt", Lines("\\Info\\Cursor\\header.txt"));
    UseLayer();
    // Globals must be loaded before the screen is created so that GlobalObject_handcursor can
    // resolve.
    LoadGlobalObjects(nullptr, {}, nullptr);
    WriteObject("Screen", {.type = "hall", .name = "screen",
                           .children = "GlobalObject_handcursor visible_off\nGlobalObject_nobody"});
    const auto screen = Create("Screen");
    ASSERT_TRUE(screen) << ::testing::PrintToString(diagnostics);
    ASSERT_EQ(screen->Children().Count(), 1u);
    const auto cursor = screen->Children().At(0);
    // The child is the very global object (same pointer), and the global lookup ignores case.
    EXPECT_EQ(cursor, FindGlobalObject("HandCursor"));
    EXPECT_FALSE(cursor->Visible());
    EXPECT_EQ(cursor->CurrentState(), "default");
    // An unknown global name is diagnosed and skipped, which is why the count above is 1.
    EXPECT_TRUE(DiagnosedAbout("GlobalObject_nobody"));

    // Releasing the screen keeps its global child whole.
    screen->Release(false);
    EXPECT_EQ(cursor->CurrentState(), "default");
    cursor->Release(true);
    EXPECT_EQ(cursor->CurrentState(), "");
}

TEST_F(ObjectLoadingTest, AChildrenFileThatIncludesItsOwnObjectStops) {
    // The children file names the object's own header, so creation would recurse; it still
    // succeeds, and the recursion is cut off with a nesting diagnostic.
    WriteObject("Loop", {.name = "loop", .children = "<CurrentDirectory>\\header.txt"});
    const auto object = Create("Loop");
    ASSERT_TRUE(object);
    EXPECT_TRUE(DiagnosedAbout("nest deeper"));
}

TEST_F(ObjectLoadingTest, BadContentIsSkippedWithTheFileAndLine) {
    WriteObject("Bad", {.name = "bad",
                        .states = "default\nnothing\nnothing\nnothing\n\n\ndefault\nx\nx\nx\n\n\ncut\nnothing",
                        .animation = "\\Info\\Bad\\pic.bmp\n<CurrentDirectory>\\frames.txt\n"
                                     "walk\n100\nloop\nnothing\nf1 ghost\nf1\nstatedone\n"
                                     "run\nfast\nloop\nnothing\nf1\n",
                        .frames = "f1\nnothing\n1\n2\n3\n4\n5\n6\n\nf2\nnothing\nleft\n2\n3\n4\n5\n6\n"});
    const auto object = Create("Bad");
    ASSERT_TRUE(object);
    auto& inner = Inner(object);
    EXPECT_TRUE(object->QueryObjState("default"));
    EXPECT_FALSE(object->QueryObjState("cut"));
    EXPECT_TRUE(object->QueryFrameState("f1"));
    EXPECT_FALSE(object->QueryFrameState("f2"));
    ASSERT_TRUE(object->QueryAnimationState("walk"));
    // Walk's line naming ghost is dropped whole, leaving a single frame set.
    EXPECT_EQ(object->QueryAnimationState("walk")->FrameSetCount(), 1u);
    EXPECT_FALSE(object->QueryAnimationState("run"));
    (void)inner;
    // Diagnostics carry the full path under the install folder, followed by the line number.
    const std::string states = Files().AppPath() + "/Info/Bad/states.txt";
    EXPECT_TRUE(DiagnosedAbout(states + ":7: a second state named \"default\""));
    EXPECT_TRUE(DiagnosedAbout(states + ":14: the file ends inside the state \"cut\""));
    // Each at the line that is wrong, not at its record's first.
    EXPECT_TRUE(DiagnosedAbout("frames.txt:12: the frame \"f2\" has \"left\" where a number"));
    EXPECT_TRUE(
        DiagnosedAbout("animation.txt:11: the interval of the animation \"run\", \"fast\""));
    EXPECT_TRUE(DiagnosedAbout("\"ghost\""));
    EXPECT_TRUE(DiagnosedAbout("no \"statedone\""));
}

TEST_F(ObjectLoadingTest, MissingFilesGiveTheNotFoundMessageAndLoadWhatTheyCan) {
    // The header loads, but its data file points at a states file that does not exist.
    install.Write("Info/Lost/header.txt",
                  Lines("button\nlost\n0\n0\n1\n1\n<CurrentDirectory>\\data.txt\nnothing\n"));
    install.Write("Info/Lost/data.txt",
                  Lines("<CurrentDirectory>\\nostates.txt\nnothing\nnothing\nnothing\n"));
    const auto object = Create("Lost");
    ASSERT_TRUE(object);
    // With no states file there is no current state, only the empty string.
    EXPECT_EQ(object->CurrentState(), "");
    // Exactly one shell call is made: the not-found message, with the full path.
    ASSERT_EQ(platform.shell().Calls().size(), 1u);
    EXPECT_EQ(platform.shell().Calls()[0].text,
              "File " + Files().AppPath() + "/Info/Lost/nostates.txt not found");
    // A folder with no header at all yields no object.
    EXPECT_FALSE(Create("Nowhere"));
}

TEST_F(ObjectLoadingTest, StablePlusZeroEndsTheProgram) {
    WriteObject("Pinned", {.name = "pinned",
                           .animation = "\\Info\\Pinned\\pic.bmp\n<CurrentDirectory>\\frames.txt",
                           .frames = "f1\nnothing\nstable + 0\n2\n3\n4\n5\n6\n"});
    // The fixture turns the program's end into a ProgramEnded exception; the message shows the
    // spaces removed from stable + 0.
    EXPECT_THROW(Create("Pinned"), testing::ProgramEnded);
    EXPECT_EQ(platform.shell().Calls().back().text, "Error: Cannot have the line 'stable+0'");
}

}  // namespace
}  // namespace quibbo
