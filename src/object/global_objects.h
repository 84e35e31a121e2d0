#pragma once
// The registry of game objects that live for the whole game (cursors, the
// canvas, hot spots), shared by every screen that shows them.

#include <functional>
#include <string>

#include "object/i_game_object.h"

namespace quibbo {

extern GameObjectList g_cGlobalObjects;
// Set while the global objects themselves are being released at shutdown.
extern bool g_bReleasingGlobals;

GameObjectPtr FindGlobalObject(const std::string& name);
// False while the globals are being released, so they can release each other.
bool GlobalObjectExists(const std::string& name);

// One object header path per line, used as written; each object made with the
// game logic layer as parent, filed under its name. `tick` runs once per object.
void LoadGlobalObjects(DeviceContext* surface, std::weak_ptr<MessageHandler> parent,
                       const std::function<void()>& tick);
void LoadGlobalHotspotObjects(DeviceContext* surface, std::weak_ptr<MessageHandler> parent,
                              const std::function<void()>& tick);

// At shutdown: every global object released for good, then the registry emptied.
void ReleaseGlobalObjects();

}  // namespace quibbo
