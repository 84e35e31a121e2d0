/*
 * Maps the type word read from content to a new game object, using a fixed table tested in order
 * with case ignored, and InstallTypeWords hands this mapper to the object factory. An unknown word
 * gives an empty optional. A known word with a null maker, "playareasquare", gives a present but
 * null pointer, so callers can tell "not a type" apart from "makes nothing". SomeObjectTypeTakes
 * asks each type class that has verbs of its own whether it accepts a message.
 */
#include "flow/type_words.h"

#include "arcade/play_area_object_bkr.h"
#include "arcade/play_area_object_bob.h"
#include "arcade/play_area_object_shtr.h"
#include "base/vb_text.h"
#include "canvas/canvas_object.h"
#include "object/object_factory.h"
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

// Each instantiation is a plain function, so the table can hold a pointer to it.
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


// "HALL" and "overlay" both give a new ScreenObject, and "shootingstar" matches "shootingStar".
// Each word appears once in the table, so at most one entry can match.
std::optional<GameObjectPtr> MakeObjectOfTypeWord(const std::string& typeWord) {
    for (const auto& type : kTypeWords) {
        if (EqualsNoCase(typeWord, type.word)) {
            return type.make ? type.make() : nullptr;
        }
    }
    return std::nullopt;
}

// Returns true as soon as one type accepts the message; the order only decides which is asked
// first.
bool SomeObjectTypeTakes(const std::string& message) {
    // A type class with verbs of its own adds its TakesMessage here.
    for (const auto takes :
         {ScreenObject::TakesMessage, SubgameObject::TakesMessage, PuzzleObject::TakesMessage,
          PlayArea::TakesMessage, PlayAreaObject_Bkr::TakesGameMessage}) {
        if (takes(message)) {
            return true;
        }
    }
    return false;
}

// The table in this file is reached from the factory only through the maker set here.
void InstallTypeWords() {
    SetTypeMaker(MakeObjectOfTypeWord);
}

}  // namespace quibbo
