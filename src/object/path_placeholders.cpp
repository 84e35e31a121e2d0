/*
 * Turns content paths that use directory placeholders into paths relative to the install folder.
 * ObjectDirectory gives a file's folder relative to that install folder. ResolvePathPlaceholders
 * puts that folder, its parent or the global folder in front of a path. ResolveRegistryPath chains
 * the two for paths read from registry files.
 */
#include "object/path_placeholders.h"

#include "base/global_variables.h"
#include "base/string_functions.h"
#include "base/vb_text.h"

namespace quibbo {

std::string ParentDirectory(const std::string& directory) {
    if (directory.empty()) {
        return {};
    }
    // The search starts at size - 2 to skip the trailing backslash. For example,
    // "\Info\Rooms\Lab\" (16 characters) finds the backslash at index 11 and gives "\Info\Rooms\".
    // A folder of fewer than two characters gives an empty string.
    const std::size_t last = directory.find_last_of('\\', directory.size() - 2);
    return last == std::string::npos || directory.size() < 2 ? std::string()
                                                             : directory.substr(0, last + 1);
}

std::string ResolvePathPlaceholders(const std::string& baseDirectory, const std::string& path) {
    const struct {
        const char* placeholder;
        std::string directory;
    } placeholders[] = {{"<CurrentDirectory>\\", baseDirectory},
                        {"<PreviousDirectory>\\", ParentDirectory(baseDirectory)},
                        {"<GlobalDirectory>\\", kGlobalDirectory}};
    // Placeholders are tried in array order, and only the first one found is resolved; any other
    // placeholder in the path is left in place.
    for (const auto& p : placeholders) {
        if (ContainsNoCase(path, p.placeholder)) {
            return p.directory + SF_remove(path, p.placeholder);
        }
    }
    return path;
}

std::string ObjectDirectory(const std::string& path) {
    const std::string relative = SF_remove(path, g_strAppPath);
    const std::size_t last = relative.find_last_of('\\');
    // A path with no backslash has no directory part and gives an empty string.
    return last == std::string::npos ? std::string() : relative.substr(0, last + 1);
}

std::string ResolveRegistryPath(const std::string& path) {
    return ResolvePathPlaceholders(ObjectDirectory(path), path);
}

}  // namespace quibbo
