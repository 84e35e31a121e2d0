#pragma once
// The placeholders that let content files name each other without spelling
// out folders: "<CurrentDirectory>\", "<PreviousDirectory>\", "<GlobalDirectory>\".

#include <string>

namespace quibbo {

inline constexpr const char* kGlobalDirectory = "\\Info\\GlobalReferences\\";

// The folder above `directory` (both with a trailing backslash): "\Info\Rooms\Lab\"
// gives "\Info\Rooms\".
std::string ParentDirectory(const std::string& directory);

// The first directory placeholder found (in the order above) is removed and
// its folder put in front of the whole path; without one the path is unchanged.
std::string ResolvePathPlaceholders(const std::string& baseDirectory, const std::string& path);

// The directory part of a path relative to the install folder: the install
// folder's path removed, the rest up to and including its last backslash.
std::string ObjectDirectory(const std::string& path);

// A path from a registry file, resolved against its own directory.
std::string ResolveRegistryPath(const std::string& path);

}  // namespace quibbo
