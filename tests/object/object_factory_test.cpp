/*
 * Tests the object factory: reading header.txt files, rejecting short or unknown ones with
 * diagnostics, and loading global objects from globalgameobjects.txt.
 */
#include "object/object_factory.h"

#include <gtest/gtest.h>

#include "support/object_fixture.h"
#include "types/game_object_wrapper.h"

namespace quibbo {
namespace {

using ObjectFactoryTest = testing::ObjectFixture;

TEST_F(ObjectFactoryTest, HeaderNumbersAreFlooredAndBadHeadersMakeNothing) {
    // The third header line is the depth, floored: 2.9 gives 2 and -0.5 gives -1. C ends after
    // four lines and D names an unknown type, so both create nothing.
    install.Write("Info/A/header.txt", Lines("button\na\n2.9\n0\n10\n10\nnothing\nnothing\n"));
    install.Write("Info/B/header.txt", Lines("button\nb\n-0.5\n0\n10\n10\nnothing\nnothing\n"));
    install.Write("Info/C/header.txt", Lines("button\nc\n0\n0"));
    install.Write("Info/D/header.txt", Lines("sprocket\nd\n0\n0\n1\n1\nnothing\nnothing\n"));
    UseLayer();
    const auto a = Create("A");
    const auto b = Create("B");
    ASSERT_TRUE(a && b);
    EXPECT_EQ(dynamic_cast<GameObjectWrapper&>(*a).inner().Depth(), 2);
    EXPECT_EQ(dynamic_cast<GameObjectWrapper&>(*b).inner().Depth(), -1);
    EXPECT_FALSE(Create("C"));
    EXPECT_FALSE(Create("D"));
    EXPECT_TRUE(DiagnosedAbout("header.txt:1: the file ends inside the object header"));
    EXPECT_TRUE(DiagnosedAbout("\"sprocket\" makes no object"));
}

TEST_F(ObjectFactoryTest, GlobalObjectsDoNotExistWhileBeingReleased) {
    WriteObject("G", {.name = "glob"});
    // The same header listed twice ticks twice but adds one global object, found by name in any
    // case.
    install.Write("Info/globalgameobjects.txt", Lines("\\Info\\G\\header.txt\n\\Info\\G\\header.txt"));
    UseLayer();
    int ticks = 0;
    LoadGlobalObjects(nullptr, {}, [&] { ++ticks; });
    EXPECT_EQ(ticks, 2);
    EXPECT_EQ(g_cGlobalObjects.Count(), 1u);
    EXPECT_TRUE(GlobalObjectExists("GLOB"));
    // While globals are being released no global object counts as existing; the flag is put back
    // so later tests are unaffected.
    g_bReleasingGlobals = true;
    EXPECT_FALSE(GlobalObjectExists("glob"));
    g_bReleasingGlobals = false;
}

}  // namespace
}  // namespace quibbo
