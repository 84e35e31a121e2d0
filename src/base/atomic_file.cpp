/*
 * Implements WriteFileAtomically with POSIX calls. mkstemp makes a uniquely named temporary file
 * beside the target, and its mode is set from the process umask. The bytes are then written in
 * full, fsynced and closed, and the file is renamed over the target before the folder itself is
 * synced. Every failure passes through Fail, which removes the temporary file and reports the
 * problem once per folder.
 */
#include "base/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "base/diagnostics.h"

namespace quibbo {
namespace {

std::function<void(const std::filesystem::path&)>& BeforeRenameHook() {
    static std::function<void(const std::filesystem::path&)> hook;
    return hook;
}

bool Fail(const std::filesystem::path& target, const std::string& temporary, int error) {
    // An empty name means mkstemp failed and there is nothing to remove.
    if (!temporary.empty()) {
        ::unlink(temporary.c_str());
    }
    // A folder that cannot be written (read-only, full) is said once, not at every file.
    const std::string folder = target.parent_path().string();
    const std::string why = std::strerror(error);
    ReportProblemOnce("write " + folder + ": " + why,
                      "could not write " + target.string() + ": " + why +
                          "; what the game writes in " + folder +
                          " is not kept while this lasts, and it plays on");
    return false;
}

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            // A write cut short by a signal is retried. Partial writes go around the loop with the
            // rest of the bytes.
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

mode_t NewFileMode() {
    // The umask can only be read by setting it, so it is put back at once. With a umask of 022 the
    // file gets 0644 instead of mkstemp's 0600.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// Syncing the folder makes the rename itself last through a crash. Failures here are ignored,
// since the file is already in place.
void SyncFolder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

}  // namespace

bool WriteFileAtomically(const std::filesystem::path& target, std::string_view bytes) {
    // A bare file name is written in the current folder.
    const std::filesystem::path folder =
        target.has_parent_path() ? target.parent_path() : std::filesystem::path(".");
    std::string temporary =
        (folder / (std::string(kTemporaryFilePrefix) + target.filename().string() + "-XXXXXX"))
            .string();
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0) {
        return Fail(target, "", errno);
    }
    ::fchmod(fd, NewFileMode());
    if (!WriteAll(fd, bytes) || ::fsync(fd) != 0) {
        // errno is saved before close can change it.
        const int error = errno;
        ::close(fd);
        return Fail(target, temporary, error);
    }
    if (::close(fd) != 0) {
        return Fail(target, temporary, errno);
    }
    if (BeforeRenameHook()) {
        BeforeRenameHook()(temporary);
    }
    if (::rename(temporary.c_str(), target.c_str()) != 0) {
        return Fail(target, temporary, errno);
    }
    SyncFolder(folder);
    return true;
}

void SetBeforeRenameHookForTesting(std::function<void(const std::filesystem::path&)> hook) {
    BeforeRenameHook() = std::move(hook);
}

}  // namespace quibbo
