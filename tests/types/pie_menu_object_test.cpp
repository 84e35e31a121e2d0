/*
 * Checks that a piemenu lays its children out on a circle when its y position is set. It also
 * checks that setting x, or setting y on a menu with no children, moves only the menu itself.
 */
#include "types/pie_menu_object.h"

#include <gtest/gtest.h>

#include "object/object_factory.h"

namespace quibbo {
namespace {

// Builds a piemenu holding `children` buttons named item0, item1 and so on, each parked at (999,
// 999) so that a child the menu does not move still shows that value.
GameObjectPtr PieWith(int children) {
    auto pie = MakeObjectOfType("piemenu");
    for (int i = 0; i < children; ++i) {
        auto child = MakeObjectOfType("button");
        child->SetObjectName("item" + std::to_string(i));
        child->Setxpos(999);
        child->Setypos(999);
        pie->AddChildObject(child);
    }
    return pie;
}

TEST(PieMenuObject, SettingYposStandsTheChildrenOnACircleFromTheRight) {
    // Expected (x, y) of each child, in child order, after Setypos(300): the first sits at (75, 0)
    // in every case, and the rest follow round the circle, so with 4 children each step is a
    // quarter turn.
    const struct {
        int children;
        std::vector<std::pair<int, int>> places;
    } cases[] = {
        {4, {{75, 0}, {0, 75}, {-75, 0}, {0, -75}}},
        {3, {{75, 0}, {-37, 65}, {-38, -65}}},
        {1, {{75, 0}}},
    };
    for (const auto& c : cases) {
        const auto pie = PieWith(c.children);
        ASSERT_TRUE(dynamic_cast<PieMenuObject*>(pie.get()));
        pie->Setypos(300);
        EXPECT_EQ(pie->ypos(), 300);
        std::vector<std::pair<int, int>> places;
        for (const auto& child : pie->Children()) {
            places.emplace_back(child.item->xpos(), child.item->ypos());
        }
        EXPECT_EQ(places, c.places) << c.children << " children";
    }
}

TEST(PieMenuObject, XposAndAnEmptyMenuMoveOnlyTheMenu) {
    const auto pie = PieWith(2);
    pie->Setxpos(40);
    EXPECT_EQ(pie->xpos(), 40);
    EXPECT_EQ(pie->Children().At(0)->xpos(), 999);
    const auto empty = PieWith(0);
    empty->Setypos(-12);
    EXPECT_EQ(empty->ypos(), -12);
}

}  // namespace
}  // namespace quibbo
