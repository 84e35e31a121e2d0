#include "object/object_factory.h"

#include <functional>

#include "arcade/play_area_object_bkr.h"
#include "arcade/play_area_object_bob.h"
#include "arcade/play_area_object_shtr.h"
#include "base/global_variables.h"
#include "base/vb_text.h"
#include "canvas/canvas_object.h"
#include "content/content_reader.h"
#include "object/path_placeholders.h"
#include "puzzle/puzzle_object.h"
#include "types/menu_object.h"
#include "types/pie_menu_object.h"
#include "types/plain_object_types.h"
#include "types/point_system_object.h"
#include "types/screen_object.h"
#include "types/scroll_menu.h"
#include "types/shooting_star.h"
#include "types/subgame_object.h"

namespace quibbo {
namespace {

template <typename T>
GameObjectPtr Make() {
    return std::make_shared<T>();
}

struct TypeWord {
    const char* word;
    GameObjectPtr (*make)();  // null: a known word that makes nothing
};

// Tested in this order.
constexpr TypeWord kTypeWords[] = {
    {"hall", Make<ScreenObject>},
    {"overlay", Make<ScreenObject>},
    {"dialog", Make<ButtonObject>},
    {"button", Make<ButtonObject>},
    {"canvasobject", Make<CanvasObject>},
    {"scrollmenu", Make<ScrollMenu>},
    {"scrollsubmenu", Make<ScrollMenu>},
    {"Invention", Make<ButtonObject>},
    {"shootingStar", Make<shootingStar>},
    {"piemenu", Make<PieMenuObject>},
    {"key", Make<ButtonObject>},
    {"subgame", Make<SubgameObject>},
    {"doctor", Make<PatientObject>},
    {"patient", Make<PatientObject>},
    {"menu", Make<MenuObject>},
    {"playareasquare", nullptr},
    {"playareablinker", Make<PlayAreaObject_Bkr>},
    {"playareabobbler", Make<PlayAreaObject_Bob>},
    {"playareashooter", Make<PlayAreaObject_Shtr>},
    {"tool", Make<ToolObject>},
    {"bodyview", Make<BodyViewObject>},
    {"pointsystem", Make<PointSystemObject>},
    {"puzzle", Make<PuzzleObject>},
    {"planetobject", Make<PlanetObject>},
    {"questionobject", Make<QuestionObject>},
    {"starobject", Make<StarObject>},
    {"wormholeobject", Make<WormholeObject>},
};

}  // namespace

GameObjectPtr MakeObjectOfType(const std::string& typeWord) {
    for (const auto& type : kTypeWords) {
        if (EqualsNoCase(typeWord, type.word)) {
            return type.make ? type.make() : nullptr;
        }
    }
    return nullptr;
}

GameObjectPtr CreateGameObject(const std::string& headerPath, DeviceContext* surface,
                               std::weak_ptr<MessageHandler> parent) {
    const std::string directory = ObjectDirectory(headerPath);
    auto reader = ContentReader::Open(headerPath);
    if (!reader) {
        return nullptr;
    }
    const auto lines = reader->ReadRecord(9, "the object header (it needs nine lines)");
    if (!lines) {
        return nullptr;
    }
    const auto& header = *lines;
    Int16 numbers[4] = {};
    for (int i = 0; i < 4; ++i) {
        const auto number = ParseInt16Floor(header[2 + i]);
        if (!number) {
            reader->Problem("line " + std::to_string(3 + i) + " of the object header, \"" +
                            header[2 + i] + "\", is not a number; 0 is used");
        }
        numbers[i] = number.value_or(0);
    }
    GameObjectPtr object = MakeObjectOfType(header[0]);
    if (!object) {
        if (!EqualsNoCase(header[0], "playareasquare")) {
            reader->ProblemAt(1, "the object type \"" + header[0] + "\" makes no object");
        }
        return nullptr;
    }
    Int16 width = numbers[2];
    Int16 height = numbers[3];
    object->LoadObject(header[0], header[1],
                       g_strAppPath + ResolvePathPlaceholders(directory, header[6]), numbers[0],
                       std::move(parent), width, height,
                       ResolvePathPlaceholders(directory, header[7]), object, header[8], surface);
    return object;
}

}  // namespace quibbo
