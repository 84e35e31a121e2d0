#pragma once
// The names the tools go by: "<name>tool" in the tray, "<name>cursor" as the
// mouse cursor, "<name>" on the tool room's pegboard.

#include <string>
#include <vector>

namespace zarnok {

inline const std::vector<std::string> kAllTools = {
    "hand", "medicalbook", "stethoscope", "thermometer", "icepack", "medicine", "tweezers", "bandage"};
// Every tool but the hand, which is in the tray from the start.
inline const std::vector<std::string> kShelfTools = {
    "medicalbook", "stethoscope", "thermometer", "icepack", "medicine", "tweezers", "bandage"};

}  // namespace zarnok
