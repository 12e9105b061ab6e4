/*
 * Checks that a data folder admits one lock at a time, within a process and across two, and that
 * the lock ends with its holder, by destructor or by kill. Each test gets a fresh temporary
 * folder.
 */
#include "app/DataFolderLock.h"

#include <csignal>
#include <filesystem>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

class DataFolderLockTest : public ::testing::Test {
protected:
    DataFolderLockTest() {
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    ~DataFolderLockTest() override { fs::remove_all(folder); }

    // The process id keeps test programs running at once out of each other's folder.
    fs::path folder = fs::temp_directory_path() / ("data-folder-lock-test-" + std::to_string(::getpid()));
};

TEST_F(DataFolderLockTest, OneRunHoldsAFolderAtATimeAndLetsGoAtItsEnd) {
    {
        const app::DataFolderLock first(folder);
        EXPECT_THROW(app::DataFolderLock second(folder), app::DataFolderInUse);
        const fs::path other = folder / "other";
        fs::create_directories(other);
        EXPECT_NO_THROW(app::DataFolderLock elsewhere(other)) << "another folder is free";
    }
    EXPECT_NO_THROW(app::DataFolderLock again(folder)) << "the end of the first run freed the folder";
}

TEST_F(DataFolderLockTest, AKilledRunLeavesNoLockBehind) {
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const app::DataFolderLock held(folder);
        const char byte = 1;
        (void)!::write(ready[1], &byte, 1);
        ::pause();
        ::_exit(0);
    }
    char byte = 0;
    // The child writes its byte after taking the lock, so this read blocks until the folder is
    // held.
    ASSERT_EQ(::read(ready[0], &byte, 1), 1);
    EXPECT_THROW(app::DataFolderLock whileHeld(folder), app::DataFolderInUse) << "another process holds it";
    ::kill(child, SIGKILL);
    // SIGKILL runs no destructor; waiting for the child ensures it is gone before the folder is
    // locked again.
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_NO_THROW(app::DataFolderLock afterTheKill(folder));
    ::close(ready[0]);
    ::close(ready[1]);
}

} // namespace
