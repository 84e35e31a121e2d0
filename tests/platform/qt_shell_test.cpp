/*
 * Checks QtShell's single-instance lock with XDG_RUNTIME_DIR pointed at a temporary folder for
 * each test, so the locks never meet the user's real runtime folder; the fixture puts the old
 * value back, or removes the variable if it was unset. One test shows the lock is per title key,
 * the other that a process exiting without clean-up leaves no lock behind.
 */
#include "platform/qt_shell.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "support/temp_folder.h"

namespace quibbo {
namespace {

// The lock lives in the user's runtime folder, one per title key.
class QtShellLockTest : public ::testing::Test {
protected:
    // runtime is a member, built before this body runs, so its path is ready here.
    QtShellLockTest() {
        const char* old = std::getenv("XDG_RUNTIME_DIR");
        m_oldRuntime = old != nullptr ? old : "";
        m_hadRuntime = old != nullptr;
        ::setenv("XDG_RUNTIME_DIR", runtime.path().c_str(), 1);
    }
    ~QtShellLockTest() override {
        if (m_hadRuntime) {
            ::setenv("XDG_RUNTIME_DIR", m_oldRuntime.c_str(), 1);
        } else {
            ::unsetenv("XDG_RUNTIME_DIR");
        }
    }

    testing::TempFolder runtime;

private:
    std::string m_oldRuntime;
    bool m_hadRuntime = false;
};

TEST_F(QtShellLockTest, OneCopyPerTitleWhileItRuns) {
    QtShell first;
    ASSERT_TRUE(first.ClaimSingleInstance("zarnok-0123"));
    QtShell second;
    EXPECT_FALSE(second.ClaimSingleInstance("zarnok-0123"));
    QtShell otherTitle;
    EXPECT_TRUE(otherTitle.ClaimSingleInstance("mini-4567"));
}

TEST_F(QtShellLockTest, ACopyThatDiedDoesNotKeepTheNextOneOut) {
    // The child leaks its shell and leaves through _exit, so no destructor or exit handler runs
    // while it holds the lock.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Dies holding the lock, without any clean-up.
        auto* shell = new QtShell;
        ::_exit(shell->ClaimSingleInstance("zarnok-0123") ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    QtShell next;
    EXPECT_TRUE(next.ClaimSingleInstance("zarnok-0123"));
}

}  // namespace
}  // namespace quibbo
