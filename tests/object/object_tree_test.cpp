/*
 * Tests object trees: adding and removing children, turning them on and off with their parent, and
 * saving a room with its children to a memento text block and loading it back. SetUp writes three
 * part objects and a list naming Glob as a global object, loads the global objects, and only then
 * writes the room, whose children file names A and B, with B at xpos_10 ypos_10. Each test creates
 * a fresh room from that content. Mementos go out through SaveToFile and come back through
 * ContentReader and LoadFromFile, which expects its "begin" line to have been read already.
 */
#include <gtest/gtest.h>

#include "base/file_layer.h"
#include "content/content_reader.h"
#include "object/game_object.h"
#include "object/game_object_memento.h"
#include "support/object_fixture.h"
#include "types/game_object_wrapper.h"

namespace quibbo {
namespace {

class ObjectTreeTest : public testing::ObjectFixture {
protected:
    // Three state records, default, open and wave, each four lines of the name and "nothing".
    static constexpr const char* kStates =
        "default\nnothing\nnothing\nnothing\n\n\nopen\nnothing\nnothing\nnothing\n\n\n"
        "wave\nnothing\nnothing\nnothing\n\n";

    void SetUp() override {
        ObjectFixture::SetUp();
        WriteObject("Parts/A", {.name = "a", .states = kStates});
        WriteObject("Parts/B", {.name = "b", .states = kStates});
        WriteObject("Parts/Glob", {.name = "glob", .states = kStates});
        install.Write("Info/globalgameobjects.txt", Lines("\\Info\\Parts\\Glob\\header.txt"));
        // UseLayer is called after the install writes and before they are read, here by
        // LoadGlobalObjects.
        UseLayer();
        // Loaded before the room is written so that FindGlobalObject("glob") has an object to
        // return in the tests.
        LoadGlobalObjects(nullptr, {}, nullptr);
        WriteObject("Room", {.type = "hall", .name = "room", .states = kStates,
                             .children = "\\Info\\Parts\\A\\header.txt\n"
                                         "\\Info\\Parts\\B\\header.txt xpos_10 ypos_10"});
    }

    // Creates a second, independent object from the same part content, so it bears the same name.
    GameObjectPtr Part(const char* folder) { return Create(std::string("Parts/") + folder); }
};

TEST_F(ObjectTreeTest, AddingAndRemovingChildren) {
    const auto room = Create("Room");
    const auto extra = Part("A");  // a second "a"
    // The room already has a child named "a", so the extra one is not added: the count stays at 2
    // and the extra is never turned on.
    room->AddChildObject(extra);
    EXPECT_EQ(room->Children().Count(), 2u);
    EXPECT_NE(room->Children().Get("a"), extra);
    EXPECT_FALSE(extra->ObjectOn());

    const auto invisible = room->Children().Get("b");
    invisible->SetVisible(false);
    // TurnOn reaches children even when they are invisible, and each child reports the room as its
    // parent.
    room->TurnOn();
    EXPECT_TRUE(invisible->ObjectOn());
    EXPECT_EQ(invisible->Parent(), room);

    // Removal matches the name without regard to case and turns the child off, but the object
    // itself lives on with its state.
    room->RemoveChild("B");
    EXPECT_FALSE(invisible->ObjectOn());
    EXPECT_FALSE(room->Children().Contains("b"));
    EXPECT_EQ(invisible->CurrentState(), "default");  // not released
    // Re-adding to a room that is on turns the child on again; a null child is ignored.
    room->AddChildObject(invisible);
    EXPECT_TRUE(invisible->ObjectOn());
    room->AddChildObject(nullptr);
    EXPECT_EQ(room->Children().Count(), 2u);
}

TEST_F(ObjectTreeTest, MementosRoundTripThroughTheirTextBlock) {
    const auto room = Create("Room");
    auto& b = dynamic_cast<GameObjectWrapper&>(*room->Children().Get("b")).inner();
    room->ProcessState("open");
    b.ProcessState("open");
    // Because a run state is pending, the memento keeps b's return state, "open", not "wave".
    b.StartRunState("wave");  // pending: the return state is what is kept
    room->Children().Get("a")->SetVisible(false);
    room->AddChildObject(FindGlobalObject("glob"));
    FindGlobalObject("glob")->ProcessState("open");

    GameObjectMemento saved;
    room->CreateMemento(saved);
    EXPECT_EQ(saved.m_ptrMementoChildren.Get("b")->m_strCurrentState, "open");
    {
        // The block ends the file object before the same path is opened for reading.
        auto file = Files().CreateTextFile("\\userdata.txt");
        saved.SaveToFile(*file);
    }
    auto reader = ContentReader::Open("\\userdata.txt");
    ASSERT_TRUE(reader);
    // The saved block starts with a "begin" line, which the caller reads before LoadFromFile.
    EXPECT_EQ(reader->ReadLine(), "begin");
    GameObjectMemento loaded;
    EXPECT_TRUE(loaded.LoadFromFile(*reader));
    EXPECT_TRUE(loaded == saved);

    // A fresh room gets it all back, and the global object rejoins as a child.
    FindGlobalObject("glob")->ProcessState("default");
    const auto fresh = Create("Room");
    fresh->LoadMemento(loaded);
    EXPECT_EQ(fresh->CurrentState(), "open");
    EXPECT_FALSE(fresh->Children().Get("a")->Visible());
    EXPECT_EQ(fresh->Children().Get("b")->CurrentState(), "open");
    // Not kept in the memento checked above; b's position comes from the room's children file,
    // which placed it at xpos_10.
    EXPECT_EQ(fresh->Children().Get("b")->xpos(), 10);
    ASSERT_EQ(fresh->Children().Get("glob"), FindGlobalObject("glob"));
    EXPECT_EQ(FindGlobalObject("glob")->CurrentState(), "open");
    // The global object rejoins as a child but is not turned on, as the fresh room was never
    // turned on.
    EXPECT_FALSE(FindGlobalObject("glob")->ObjectOn());
}

TEST_F(ObjectTreeTest, ABrokenMementoBlockKeepsWhatWasRead) {
    // The child block for b closes with "end" but the room's own block never does; b's visibility
    // line reads "1".
    install.Write("saved.txt", Lines("begin\nroom\nopen\n0\n0\nTrue\nbegin\nb\nwave\n3\n4\n1\nend"));
    UseLayer();
    auto reader = ContentReader::Open("\\saved.txt");
    // Skips the "begin" line, as LoadFromFile expects.
    reader->ReadLine();
    GameObjectMemento memento;
    // LoadFromFile returns false yet keeps the room's state and the one child it finished reading,
    // and reports the missing "end".
    EXPECT_FALSE(memento.LoadFromFile(*reader));
    EXPECT_EQ(memento.m_strCurrentState, "open");
    ASSERT_EQ(memento.m_ptrMementoChildren.Count(), 1u);
    EXPECT_TRUE(memento.m_ptrMementoChildren.At(0)->m_bIsVisible);  // a number not 0
    EXPECT_TRUE(DiagnosedAbout("has no \"end\" line"));
}

}  // namespace
}  // namespace quibbo
