#include "base/global_variables.h"

namespace quibbo {

std::string g_strAppPath;
bool g_bDirectDraw = false;  // until the graphics are set up
bool g_bFullScreen = true;
Int16 g_nColorDepth = 32;
std::string g_strDifficulty = "Normal";
bool g_bNotEasy = true;
bool g_bPersonalized = false;
bool g_bSafeMode = false;
bool g_bAppActive = true;
const Int16 g_nTitleNumber = 9;

}  // namespace quibbo
