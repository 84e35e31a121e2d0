/*
 * Screens take tool-tray scrolling, child removal, child adds and tool requests before falling
 * back to the wrapped object. The tray is the screen named tools, and it keeps m_nSkippedTools as
 * its scroll offset. The scroll messages, addglobalobj and changes made through this class's own
 * AddChildObject and RemoveChild end in ArrangeToolTray. That method recomputes each child's
 * position and visibility from the list alone. LoadObject may add one randomly chosen global hot
 * spot before the inner load, and it sets m_bIsToolTray after it.
 */
#include "types/screen_object.h"

#include "base/vb_text.h"
#include "content/content_reader.h"
#include "content/text_files.h"
#include "object/global_objects.h"
#include "platform/platform.h"

namespace quibbo {
namespace {

// Messages a screen takes for itself: the tray's scroll counters (the whole
// message) and its children (anywhere in it; "addchild" also covers the tray's
// "addchild?" request).
constexpr const char* kIncToolCounter = "inctoolcounter";
constexpr const char* kDecToolCounter = "dectoolcounter";
constexpr const char* kRemoveAllChildren = "removeallchildren";
constexpr const char* kRemoveChildren = "removechildren";
constexpr const char* kAddChild = "addchild";

// Tools are told apart from other children only by the object type "tool", with case ignored.
bool IsTool(IGameObject& child) {
    return EqualsNoCase(child.ObjectType(), "tool");
}

void Show(IGameObject& child, Int16 x, Int16 y) {
    child.Setxpos(x);
    child.Setypos(y);
    child.SetVisible(true);
}

}  // namespace

void ScreenObject::LoadObject(const std::string& objType, const std::string& objName,
                              const std::string& dataFileName, Int16 depth,
                              std::weak_ptr<MessageHandler> Parent, Int16& width, Int16& height,
                              const std::string& Children, std::weak_ptr<IGameObject> derivedObject,
                              const std::string& preferences, DeviceContext* DrawingSurfaceNew) {
    // This runs before the inner load and reads the data file on its own.
    AddRandomHotSpot(dataFileName);
    m_inner->LoadObject(objType, objName, dataFileName, depth, std::move(Parent), width, height,
                        Children, std::move(derivedObject), preferences, DrawingSurfaceNew);
    // The flag is set only after loading, since the name comes from the inner load; until then the
    // tray members skip ArrangeToolTray.
    m_bIsToolTray = EqualsNoCase(m_inner->ObjectName(), "tools");
}

void ScreenObject::AddRandomHotSpot(const std::string& dataFileName) {
    auto file = ContentReader::OpenIfExists(dataFileName);
    std::string fifth;
    // At most five lines are read; a shorter file leaves the last line read, and a missing file
    // leaves an empty string.
    for (int i = 0; file && i < 5 && !file->AtEnd(); ++i) {
        fifth = file->ReadLine();
    }
    if (!ContainsNoCase(fifth, "randomhotspot")) {
        return;
    }
    // Tokens keep their empty pieces: the count decides the odds.
    std::vector<std::string> tokens;
    std::size_t start = 0;
    // For example, "randomhotspot_a__b" gives four tokens: randomhotspot, a, an empty one, and b.
    for (std::size_t at; (at = fifth.find('_', start)) != std::string::npos; start = at + 1) {
        tokens.push_back(fifth.substr(start, at - start));
    }
    tokens.push_back(fifth.substr(start));
    // The split always yields at least one token, so last is never negative.
    const std::size_t last = tokens.size() - 1;
    Platform().random().Randomize();
    const double r = Platform().random().Rnd();
    // k is r times last, rounded half to even; with last 3 and r 0.5, the product 1.5 rounds to 2.
    const auto k = static_cast<std::size_t>(RoundHalfEven(r * static_cast<double>(last)));
    // When no global object has the chosen name, nothing is added.
    if (const GameObjectPtr spot = FindGlobalObject(tokens[k])) {
        m_inner->Children().Add(spot->ObjectName(), spot);
    }
}

void ScreenObject::HandleMessage(const std::string& message, IGameObject* child, bool& verifyMode,
                                 bool& isValid) {
    // Handling may release this screen: keep it whole until we return.
    const auto keepAlive = shared_from_this();
    // isTools is read from the current name on each message, while m_bIsToolTray was fixed at
    // load.
    const bool isTools = EqualsNoCase(m_inner->ObjectName(), "tools");
    // The count is taken before any handling; the scroll-forward bound below uses this earlier
    // value.
    const std::size_t count = m_inner->Children().Count();
    if (ContainsNoCase(message, "addglobalobj")) {
        m_inner->HandleMessage(message, child, verifyMode, isValid);
        // With more than seven children after the add, the offset becomes the child count minus
        // kChildrenBeforeScrolling, saturated to Int16, and the tray is re-laid.
        if (m_bIsToolTray && m_inner->Children().Count() > 7) {
            m_nSkippedTools =
                SaturateToInt16(static_cast<long long>(m_inner->Children().Count()) -
                                static_cast<long long>(kChildrenBeforeScrolling));
            ArrangeToolTray();
        }
    } else if (EqualsNoCase(message, kIncToolCounter)) {
        // For example, with 9 children and kToolsShownWhenScrolling taken as 5, the test holds
        // while the offset is 4 or less, so the offset stops at 5. The count includes non-tool
        // children.
        if (static_cast<long long>(count) >= m_nSkippedTools + kToolsShownWhenScrolling) {
            m_nSkippedTools = AddInt16(m_nSkippedTools, 1);
        }
        ArrangeToolTray();
    } else if (EqualsNoCase(message, kDecToolCounter)) {
        // The offset never goes below zero.
        if (m_nSkippedTools > 0) {
            --m_nSkippedTools;
        }
        ArrangeToolTray();
    } else if (ContainsNoCase(message, "subgame") ||
               (ContainsNoCase(message, "tool") && !ContainsNoCase(message, "removeobj") &&
                !ContainsNoCase(message, "runscript") && !ContainsNoCase(message, "toobj"))) {
        // Order matters: any message matched here never reaches the branches below; for example,
        // "addchild?_handtool" contains tool and so goes up to the parent.
        m_inner->NotifyParent(message, verifyMode, isValid);
    } else if (ContainsNoCase(message, kRemoveAllChildren) && isTools) {
        // Every tool except the hand tool is removed; children that are not tools stay.
        RemoveToolsExcept({"handtool"});
    } else if (ContainsNoCase(message, kRemoveChildren) && isTools) {
        RemoveToolsExcept({"handtool", "medicalbooktool"});
    } else if (ContainsNoCase(message, "addchild?") && isTools) {
        // The answer, not the request, is what goes to the parent.
        m_inner->NotifyParent(AnswerToolRequest(message), verifyMode, isValid);
    } else if (ContainsNoCase(message, kAddChild)) {
        // For example, "addchild_ball" looks up the global object ball. It is re-parented to this
        // screen and then added through the inner object, so the tray is not re-laid here.
        const auto tokens = SplitNonEmpty(message, "_");
        if (const GameObjectPtr object = tokens.size() > 1 ? FindGlobalObject(tokens[1]) : nullptr) {
            object->SetParent(weak_from_this());
            m_inner->AddChildObject(object);
        }
    } else {
        m_inner->HandleMessage(message, child, verifyMode, isValid);
    }
}

// Lists the messages this screen handles itself; "addchild?" is covered by the addchild substring
// test.
bool ScreenObject::TakesMessage(const std::string& message) {
    return EqualsNoCase(message, kIncToolCounter) || EqualsNoCase(message, kDecToolCounter) ||
           ContainsNoCase(message, kRemoveAllChildren) ||
           ContainsNoCase(message, kRemoveChildren) || ContainsNoCase(message, kAddChild);
}

// The tool name is the second underscore token. For example, "addchild?_saw" first checks each
// child's name, with cursor words stripped, against saw, then checks the child count limit, and
// otherwise answers tool_yes_saw.
std::string ScreenObject::AnswerToolRequest(const std::string& message) {
    const auto tokens = SplitNonEmpty(message, "_");
    const std::string tool = tokens.size() > 1 ? tokens[1] : std::string();
    for (const auto& child : m_inner->Children().Items()) {
        if (EqualsNoCase(StripToolCursorWords(child->ObjectName()), tool)) {
            return "tool_alreadyhavetool";
        }
    }
    // The refusal needs more than kMostChildren children, not an equal count, and the duplicate
    // check is made before it.
    if (m_inner->Children().Count() > kMostChildren) {
        return "tool_toomany";
    }
    return "tool_yes_" + tool;
}

void ScreenObject::RemoveToolsExcept(std::initializer_list<const char*> kept) {
    for (const auto& child : m_inner->Children().Items()) {
        if (!IsTool(*child)) {
            continue;
        }
        bool keep = false;
        for (const char* name : kept) {
            // Names are compared whole, with case ignored.
            keep = keep || EqualsNoCase(child->ObjectName(), name);
        }
        if (!keep) {
            // This goes through this class's RemoveChild, so the tray is re-laid after each
            // removal.
            RemoveChild(child->ObjectName());
        }
    }
}

void ScreenObject::AddChildObject(GameObjectPtr newObject) {
    m_inner->AddChildObject(std::move(newObject));
    // Only the tray re-lays its children; other screens leave them where they were placed.
    if (m_bIsToolTray) {
        ArrangeToolTray();
    }
}

void ScreenObject::RemoveChild(const std::string& Name) {
    m_inner->RemoveChild(Name);
    if (m_bIsToolTray) {
        ArrangeToolTray();
    }
}

void ScreenObject::TurnOn() {
    m_inner->TurnOn();
    if (m_bIsToolTray) {
        ArrangeToolTray();
    }
}

void ScreenObject::ArrangeToolTray() {
    const auto children = m_inner->Children().Items();
    // With few children, each tool is shown in list order from kFirstToolX, one kToolStep apart,
    // and non-tools are hidden; the scroll offset plays no part.
    if (children.size() <= kChildrenBeforeScrolling) {
        Int16 a = 0;
        for (const auto& child : children) {
            if (IsTool(*child)) {
                Show(*child, static_cast<Int16>(kFirstToolX + kToolStep * a++), kTrayRow);
            } else {
                child->SetVisible(false);
            }
        }
        return;
    }
    // In the scrolling layout, non-tools become visible buttons, the first at kFirstButtonX and
    // the j-th at kButtonsX plus kButtonStep times j. All tools are hidden first; the first
    // m_nSkippedTools are skipped and the next kToolsShownWhenScrolling are shown. For example,
    // with offset 2, tool 2 takes the first slot.
    int skip = m_nSkippedTools;
    int i = 0;
    int j = 0;
    for (const auto& child : children) {
        if (!IsTool(*child)) {
            Show(*child, static_cast<Int16>(j == 0 ? kFirstButtonX : kButtonsX + kButtonStep * j),
                 kTrayRow);
            ++j;
            continue;
        }
        child->SetVisible(false);
        if (skip > 0) {
            --skip;
        } else if (i < kToolsShownWhenScrolling) {
            Show(*child, static_cast<Int16>(kFirstToolX + kToolStep * i), kTrayRow);
            ++i;
        }
    }
}

}  // namespace quibbo
