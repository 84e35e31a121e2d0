/*
 * Tests a screen object acting as a tool tray, and how menu and subgame objects route messages.
 * ToolTrayTest builds the tray from a written hall object, hangs a MessageLog above it as its
 * parent, then fills it with scroll buttons and tools. The tray tests check which children show
 * and where, how scrolling is counted, how tool requests are answered, and which tools each
 * removal spares. The last test wires a subgame, a menu and a scoring object together and checks
 * where score and end-of-play messages go.
 */
#include "types/screen_object.h"

#include <gtest/gtest.h>

#include "object/object_factory.h"
#include "support/message_log.h"
#include "support/object_fixture.h"
#include "types/menu_object.h"
#include "types/subgame_object.h"

namespace quibbo {
namespace {

using testing::MessageLog;

// When the factory gives no object for `type`, a button is made instead and then given that type
// name, so the tray still sees a child of the wanted type.
GameObjectPtr Loose(const std::string& type, const std::string& name) {
    auto object = MakeObjectOfType(type);
    if (!object) {
        object = MakeObjectOfType("button");  // a plain object of any other type
    }
    object->SetObjectType(type);
    object->SetObjectName(name);
    return object;
}

class ToolTrayTest : public testing::ObjectFixture {
protected:
    void SetUp() override {
        ObjectFixture::SetUp();
        WriteObject("Tools", {.type = "hall", .name = "tools"});
        tray = std::dynamic_pointer_cast<ScreenObject>(Create("Tools"));
        // The hall named tools must come out as a ScreenObject acting as a tool tray, or no test
        // below has anything to work on.
        ASSERT_TRUE(tray && tray->IsToolTray());
        tray->SetParent(log);
    }

    // Scroll buttons first, as a tray's children file gives them, then tools.
    void Fill(int buttons, int tools) {
        for (int b = 0; b < buttons; ++b) {
            tray->AddChildObject(Loose("button", "scroll" + std::to_string(b)));
        }
        for (int t = 0; t < tools; ++t) {
            // Tool names end in "tool" and take a running number from m_made, so repeated calls to
            // Fill never repeat a name.
            tray->AddChildObject(Loose("tool", "t" + std::to_string(m_made++) + "tool"));
        }
    }

    std::vector<int> VisibleX() {
        std::vector<int> xs;
        for (const auto& child : tray->Children()) {
            // -1 marks a hidden child; any other value is the child's x position.
            xs.push_back(child.item->Visible() ? child.item->xpos() : -1);
        }
        return xs;
    }

    void Send(const std::string& message) { SendMessage(*tray, message, nullptr); }

    std::shared_ptr<ScreenObject> tray;
    int m_made = 0;
    std::shared_ptr<MessageLog> log = std::make_shared<MessageLog>();
};

TEST_F(ToolTrayTest, EightChildrenShowEveryToolAndANinthScrolls) {
    Fill(2, 6);
    // With 8 children the two scroll buttons stay hidden and the six tools sit 85 pixels apart,
    // starting at x 60.
    EXPECT_EQ(VisibleX(), (std::vector<int>{-1, -1, 60, 145, 230, 315, 400, 485}));
    Fill(0, 1);
    // A ninth child brings in the scroll buttons at x 15 and 620 and hides the seventh tool.
    EXPECT_EQ(VisibleX(), (std::vector<int>{15, 620, 60, 145, 230, 315, 400, 485, -1}));
    EXPECT_EQ(tray->Children().At(8)->ypos(), 0);  // hidden tools are not moved
    EXPECT_EQ(tray->Children().At(2)->ypos(), 500);
}

TEST_F(ToolTrayTest, ScrollingCountsSkippedTools) {
    Fill(2, 10);  // 12 children
    for (int i = 0; i < 8; ++i) {
        Send("inctoolcounter");
    }
    EXPECT_EQ(tray->SkippedTools(), 7);  // 12 >= 6 + 6 lets it reach 7, and no further
    // After 7 skips, children 2 to 8 are hidden and the last three tools take the first three
    // slots: 60, 145 and 230.
    EXPECT_EQ(VisibleX(), (std::vector<int>{15, 620, -1, -1, -1, -1, -1, -1, -1, 60, 145, 230}));
    for (int i = 0; i < 9; ++i) {
        Send("DecToolCounter");
    }
    // Nine decrements starting from 7 stop at 0.
    EXPECT_EQ(tray->SkippedTools(), 0);
}

TEST_F(ToolTrayTest, AnswersToolRequestsWithoutAddingAnything) {
    Fill(2, 1);
    tray->AddChildObject(Loose("tool", "StethoscopeCursor"));
    // StethoscopeCursor is already in the tray, so the stethoscope request gets
    // tool_alreadyhavetool and the scalpel request gets tool_yes_scalpel; once the tray holds 12
    // children the answer is tool_toomany.
    Send("Addchild?_stethoscope");
    Send("Addchild?_scalpel");
    Fill(0, 8);  // 12 children now
    Send("Addchild?_scalpel");
    EXPECT_EQ(log->messages, (std::vector<std::string>{"tool_alreadyhavetool", "tool_yes_scalpel",
                                                       "tool_toomany"}));
    EXPECT_EQ(tray->Children().Count(), 12u);
}

TEST_F(ToolTrayTest, RemovingToolsSparesTheHandAndTheBook) {
    Fill(2, 0);
    for (const char* name : {"handtool", "medicalbooktool", "scalpeltool", "drilltool"}) {
        tray->AddChildObject(Loose("tool", name));
    }
    // removechildren leaves 4 of the 6 children, medicalbooktool among them; removeallchildren
    // then leaves 3, with handtool and scroll0 among them.
    Send("removechildren");
    EXPECT_EQ(tray->Children().Count(), 4u);
    EXPECT_TRUE(tray->Children().Contains("medicalbooktool"));
    Send("removeallchildren");
    EXPECT_EQ(tray->Children().Count(), 3u);
    EXPECT_TRUE(tray->Children().Contains("handtool"));
    EXPECT_TRUE(tray->Children().Contains("scroll0"));
}

TEST_F(ToolTrayTest, ToolMessagesGoUpUnlessAddressedToAnObject) {
    // No child of the tray is named by either message, so both reach the parent unchanged and in
    // order.
    Send("tool_yes_scalpel");
    Send("subgame_won");
    EXPECT_EQ(log->messages, (std::vector<std::string>{"tool_yes_scalpel", "subgame_won"}));
}

TEST(MenuAndSubgame, RouteScoresAndEndsOfPlay) {
    const auto parent = std::make_shared<MessageLog>();
    const auto subgame = Loose("subgame", "game");
    subgame->SetParent(parent);
    const auto menu = std::make_shared<MenuObject>();
    menu->SetObjectType("menu");
    menu->SetObjectName("menu");
    subgame->AddChildObject(menu);
    const auto score = Loose("scoring", "score");
    menu->AddChildObject(score);
    // AddChildObject leaves the menu empty; Children().Add is what puts the score in.
    EXPECT_EQ(menu->Children().Count(), 0u);  // a menu takes children only from its file
    menu->Children().Add("score", score);
    const auto display = std::make_shared<MessageLog>();  // what the score display passes on
    score->SetParent(display);

    SendMessage(*subgame, "scorevalue_won_3", nullptr);  // scores first: only to the menu
    SendMessage(*subgame, "gamedone", nullptr);
    // The subgame's parent hears only gamedone, and the score's parent hears only the score.
    EXPECT_EQ(parent->messages, (std::vector<std::string>{"gamedone"}));
    EXPECT_EQ(display->messages, (std::vector<std::string>{"scorevalue_won_3"}));
}

}  // namespace
}  // namespace quibbo
