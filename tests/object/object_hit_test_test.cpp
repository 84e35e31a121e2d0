#include <gtest/gtest.h>

#include "object/game_object.h"
#include "support/object_fixture.h"
#include "types/game_object_wrapper.h"

namespace quibbo {
namespace {

// One object at (100, 50) with frames "left" (at 0,0 of the object, 40x30,
// regions head and overlapping hat) and "right" (absolute 120,50, 40x30,
// region belly), shown together; and an invisible child.
class ObjectHitTest : public testing::ObjectFixture {
protected:
    void SetUp() override {
        ObjectFixture::SetUp();
        WritePicture("Info/Obj/pic.bmp", 40, 30, RGB(10, 120, 40));
        install.Write("Info/Obj/left.txt", Lines("head\n0\n0\n20\n20\nhat\n10\n0\n30\n10"));
        install.Write("Info/Obj/right.txt", Lines("belly\n0\n0\n40\n30"));
        WriteObject("Obj/Child", {.name = "kid", .states = "default\nnothing\nnothing\nnothing\n\n",
                                  .preferences = ""});
        WriteObject("Obj", {.name = "obj",
                            .states = "default\nnothing\nboth\nnothing\n\n",
                            .animation = "\\Info\\Obj\\pic.bmp\n<CurrentDirectory>\\frames.txt\n"
                                         "both\n100\nloop\nnothing\nleft\nright\nstatedone",
                            .frames = "left\n<CurrentDirectory>\\left.txt\n-1\n-1\n0\n0\n40\n30\n\n"
                                      "right\n<CurrentDirectory>\\right.txt\n120\n50\n0\n0\n40\n30\n",
                            .children = "<CurrentDirectory>\\Child\\header.txt visible_off",
                            .preferences = "xpos_100 ypos_50"});
        object = Create("Obj");
        ASSERT_TRUE(object);
        inner = &dynamic_cast<GameObjectWrapper&>(*object).inner();
        object->TurnOn();
    }

    GameObjectPtr object;
    GameObject* inner = nullptr;
};

TEST_F(ObjectHitTest, FramesAreHitStrictlyInsideTheirRectangles) {
    const struct {
        int x, y;
        bool hit;
    } cases[] = {
        {100, 60, false},  // the left edge of the first frame
        {110, 50, false},  // its top edge
        {101, 51, true},   {139, 79, true},
        {140, 60, true},   // on the closed width bound, inside the second frame
        {150, 60, false},  // inside the second frame but beyond the object's width
        {99, 60, false},   // left of the object
        {130, -1, true},   // the horizontal band alone
        {99, -1, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(object->AreWeOnTheObject(c.x, c.y), c.hit) << c.x << "," << c.y;
    }
}

TEST_F(ObjectHitTest, TheLaterFrameAndTheLaterRegionWin) {
    EXPECT_EQ(object->PeekCurrentState(105, 55, "handmouseclick"), "headhandmouseclick");
    EXPECT_EQ(inner->CurrentRegion(), "head");
    EXPECT_EQ(object->PeekCurrentState(115, 55, "handmouseclick"), "hathandmouseclick");
    // Both frames hold (120, 55) on their closed bounds: the right frame decides.
    EXPECT_EQ(object->PeekCurrentState(125, 55, "x"), "bellyx");
    // A hit outside every region keeps the region found before.
    EXPECT_EQ(object->PeekCurrentState(105, 78, "x"), "x");
    EXPECT_EQ(inner->CurrentRegion(), "belly");
    EXPECT_EQ(object->PeekCurrentState(10, 10, "x"), "nothing");
}

TEST_F(ObjectHitTest, ActionsReachTheScriptAsTextAndPassToVisibleChildren) {
    auto& kid = dynamic_cast<GameObjectWrapper&>(*object->Children().At(0)).inner();
    EXPECT_FALSE(kid.Visible());
    object->UpdateGameObject(105, 55, "handmouseclick");
    EXPECT_EQ(inner->CurrentAction(), "headhandmouseclick");
    EXPECT_EQ(kid.CurrentAction(), "");
    object->UpdateGameObject(10, 10, "handmouseclick");
    EXPECT_EQ(inner->CurrentAction(), "handmouseclicknot");
    object->UpdateGameObject(-1, -1, "useraction");
    EXPECT_EQ(inner->CurrentAction(), "useraction");
    EXPECT_EQ(kid.CurrentAction(), "");  // invisible: passed nothing
    kid.SetVisible(true);
    object->SetVisible(false);
    object->UpdateGameObject(105, 55, "handmouseclick");
    EXPECT_EQ(inner->CurrentAction(), "handmouseclicknot");  // invisible: misses only
    EXPECT_EQ(kid.CurrentAction(), "");
    object->SetVisible(true);
    object->UpdateGameObject(105, 55, "handmouseover");
    EXPECT_EQ(kid.CurrentAction(), "handmouseovernot");

    inner->SetActionsDisabled(true);
    object->UpdateGameObject(105, 55, "handmouseclick");
    EXPECT_EQ(inner->CurrentAction(), "headhandmouseover");
    EXPECT_EQ(kid.CurrentAction(), "handmouseovernot");
}

}  // namespace
}  // namespace quibbo
