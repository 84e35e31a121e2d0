/*
 * Holds the game-wide object registry. Both loaders read a list of header paths, create each
 * object and file it under its name, and FindGlobalObject looks objects up. ReleaseGlobalObjects
 * releases each object for good before emptying the registry. g_bReleasingGlobals is raised only
 * for that release, so GlobalObjectExists answers false throughout it.
 */
#include "object/global_objects.h"

#include "base/global_variables.h"
#include "base/vb_text.h"
#include "content/content_reader.h"
#include "object/object_factory.h"

namespace quibbo {

GameObjectList g_cGlobalObjects;
bool g_bReleasingGlobals = false;

GameObjectPtr FindGlobalObject(const std::string& name) {
    return g_cGlobalObjects.Get(name);
}

bool GlobalObjectExists(const std::string& name) {
    return !g_bReleasingGlobals && g_cGlobalObjects.Contains(name);
}

namespace {

void LoadObjectList(const char* file, DeviceContext* surface,
                    const std::weak_ptr<MessageHandler>& parent, const std::function<void()>& tick) {
    auto reader = ContentReader::Open(g_strAppPath + file);
    if (!reader) {
        return;
    }
    while (!reader->AtEnd()) {
        const std::string line = reader->ReadLine();
        if (TrimBlanks(line).empty()) {
            continue;
        }
        // A line that makes no object is skipped without a report, yet it still ticks below.
        const GameObjectPtr object = CreateGameObject(g_strAppPath + line, surface, parent);
        // When the name is already filed, the first object stays and the new one is reported and
        // dropped.
        if (object && !g_cGlobalObjects.Add(object->ObjectName(), object)) {
            reader->Problem("a second global object named \"" + object->ObjectName() +
                            "\" is ignored");
        }
        if (tick) {
            tick();
        }
    }
}

}  // namespace

void LoadGlobalObjects(DeviceContext* surface, std::weak_ptr<MessageHandler> parent,
                       const std::function<void()>& tick) {
    LoadObjectList("\\Info\\globalgameobjects.txt", surface, parent, tick);
}

void LoadGlobalHotspotObjects(DeviceContext* surface, std::weak_ptr<MessageHandler> parent,
                              const std::function<void()>& tick) {
    LoadObjectList("\\Info\\globalHotspotobjects.txt", surface, parent, tick);
}

void ReleaseGlobalObjects() {
    // Raised before any Release and lowered only after Clear, while the registry stays whole as
    // the objects release.
    g_bReleasingGlobals = true;
    for (const auto& object : g_cGlobalObjects.Items()) {
        object->Release(true);
    }
    g_cGlobalObjects.Clear();
    g_bReleasingGlobals = false;
}

}  // namespace quibbo
