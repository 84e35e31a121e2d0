#pragma once
// The one record of program-wide state. Later subsystems add their globals
// (the logic layer, the registries, the graphics objects) beside these.

#include <string>

#include "base/maker_contacts.h"
#include "base/vb_math.h"

namespace quibbo {

// The program's title, on every message box it shows.
inline constexpr const char* kProgramTitle = "Quibbo";

// The install folder, without a trailing separator; every content path is this
// folder followed by a path that begins with a backslash.
extern std::string g_strAppPath;
extern bool g_bDirectDraw;
// The frame is shown full screen (the drawing mode with surfaces).
extern bool g_bFullScreen;
// 32 or 16: the colour depth the player asked for.
extern Int16 g_nColorDepth;
extern std::string g_strDifficulty;
// True unless the difficulty is "Easy", from the start of the game on.
extern bool g_bNotEasy;
extern bool g_bPersonalized;
extern bool g_bSafeMode;
extern bool g_bAppActive;
extern const Int16 g_nTitleNumber;

}  // namespace quibbo
