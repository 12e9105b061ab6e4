/*
 * Checks file writes that replace a whole file or leave the old one untouched, and the reading,
 * setting aside and cleaning up around them. Write works on another thread and its result comes
 * back through the main loop, so a test has to run that loop, as Await does, before it looks at
 * the file. Each test has a folder of its own and often compares the folder's entries, since a
 * temporary file left behind counts as a failure. Injected faults are shared by the whole process
 * and have to be cleared again.
 */
#include "base/DurableFile.h"

#include "TestSupport.h"
#include "base/MainLoop.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace base {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

class DurableFileTest : public testing::ClockTest {
protected:
    void SetUp() override {
        testing::ClockTest::SetUp();
        // The process id keeps test programs that run at the same time apart; the removal clears
        // what an earlier process with the same id may have left.
        folder = fs::temp_directory_path() / ("durable-file-test-" + std::to_string(::getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override {
        // Writes still under way must end before the folder they write to is removed.
        EXPECT_TRUE(DurableFile::WaitForWrites(5s));
        fs::remove_all(folder);
        testing::ClockTest::TearDown();
    }

    // Runs the main loop until the task is done. One drain may bring other work than this task's
    // result, hence the loop; five seconds without any work count as a failure.
    template <typename T> T Await(Task<T>& task) {
        while (!task.IsDone()) {
            if (!MainLoop::Main().WaitAndDrain(5s)) {
                ADD_FAILURE() << "the write never completed";
                break;
            }
        }
        return task.Result();
    }

    // The entries come in no particular order, so a test that expects more than one has to sort
    // them.
    std::vector<std::string> FolderEntries() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder)) {
            names.push_back(entry.path().filename().string());
        }
        return names;
    }

    fs::path folder;
};

TEST_F(DurableFileTest, AWriteReplacesTheWholeFileAndLeavesNoTemporaryBehind) {
    const fs::path file = folder / "LocalProfile.bytes";
    std::ofstream(file) << "an older and much longer content";
    // The length is given because the text starts with a zero byte, which would otherwise end it:
    // 1 + 6 + 1 + 8 bytes make 16. The older content is longer, so a write that did not replace
    // the whole file would leave a tail.
    const std::string content("\0binary\xff content", 16);
    Task<DurableFile::WriteResult> write = DurableFile::Write(file, content);
    EXPECT_FALSE(write.IsDone()) << "the write ran on the main loop";
    DurableFile::WriteResult result = Await(write);
    EXPECT_TRUE(result.ok) << result.error;

    DurableFile::ReadResult read = DurableFile::Read(file);
    EXPECT_TRUE(read.ok);
    EXPECT_EQ(read.content, content);
    EXPECT_EQ(FolderEntries(), std::vector<std::string>{"LocalProfile.bytes"});
}

TEST_F(DurableFileTest, WritesToOnePathRunInTurnAndTheNewestContentWins) {
    const fs::path file = folder / "profile";
    std::vector<Task<DurableFile::WriteResult>> writes;
    // The twenty writes are started without waiting in between, so they queue up on one path; a
    // write out of turn could leave an older version as the last one.
    for (int i = 0; i < 20; ++i) {
        writes.push_back(DurableFile::Write(file, "version " + std::to_string(i)));
    }
    for (auto& write : writes) {
        DurableFile::WriteResult result = Await(write);
        EXPECT_TRUE(result.ok) << result.error;
    }
    EXPECT_FALSE(DurableFile::IsWriting());
    EXPECT_EQ(DurableFile::Read(file).content, "version 19");
    EXPECT_EQ(FolderEntries(), std::vector<std::string>{"profile"});
}

/// The threads of this process, the main one included.
std::size_t ThreadCount() {
    // Linux lists each thread of the process as one entry in this folder.
    return static_cast<std::size_t>(std::distance(fs::directory_iterator("/proc/self/task"), fs::directory_iterator()));
}

TEST_F(DurableFileTest, AWritesThreadHasEndedWhenItsResultIsTaken) {
    // A writer still running after its write would outlive the program that ends right after its last save.
    const std::size_t before = ThreadCount();
    const fs::path file = folder / "profile";
    // Repeated because a thread that ends slightly too late would show only now and then.
    for (int i = 0; i < 100; ++i) {
        Task<DurableFile::WriteResult> write = DurableFile::Write(file, std::string(4096, 'p'));
        ASSERT_TRUE(Await(write).ok);
        ASSERT_EQ(ThreadCount(), before) << "after write " << i;
    }
}

TEST_F(DurableFileTest, AFailedWriteIsReportedWithItsReasonAndLeavesNothingBehind) {
    // Write does not create the missing parent folder; the error has to contain its name.
    Task<DurableFile::WriteResult> noFolder = DurableFile::Write(folder / "missing" / "file", "x");
    DurableFile::WriteResult result = Await(noFolder);
    EXPECT_FALSE(result.ok);
    EXPECT_NE(result.error.find("missing"), std::string::npos) << result.error;

    // A folder stands where the file should go, so the write gets as far as the last step and
    // fails at replacing. The temporary made by then has to be gone too.
    fs::create_directory(folder / "taken");
    Task<DurableFile::WriteResult> overFolder = DurableFile::Write(folder / "taken", "x");
    result = Await(overFolder);
    EXPECT_FALSE(result.ok);
    EXPECT_NE(result.error.find("replace"), std::string::npos) << result.error;
    EXPECT_EQ(FolderEntries(), std::vector<std::string>{"taken"});
}

TEST_F(DurableFileTest, ARefusalAtAnyStepKeepsTheOldFileWholeAndLeavesNoTemporaryBehind) {
    struct Case {
        DurableFile::Step step;
        int error;
        const char* named;
    };
    // One refusal for each step, in the order in which a write goes through them. The expected
    // text holds the step's name and the system's message for the error number.
    const Case cases[] = {
        {DurableFile::Step::Create, EACCES, "create a temporary file: Permission denied"},
        {DurableFile::Step::Write, ENOSPC, "write: No space left on device"},
        {DurableFile::Step::Flush, ENOSPC, "flush: No space left on device"},
        {DurableFile::Step::Replace, EROFS, "replace: Read-only file system"},
    };
    const fs::path file = folder / "LocalProfile.bytes";
    const std::string old = "the profile as it was, long enough that half of the new one fits inside it";
    std::ofstream(file) << old;
    for (const Case& refusal : cases) {
        SCOPED_TRACE(refusal.named);
        DurableFile::InjectFault(DurableFile::Fault{refusal.step, refusal.error});
        Task<DurableFile::WriteResult> write = DurableFile::Write(file, std::string(200, 'n'));
        DurableFile::WriteResult result = Await(write);
        // Cleared before the checks, so that no later write, in this test or another, meets the
        // fault.
        DurableFile::InjectFault(std::nullopt);
        EXPECT_FALSE(result.ok);
        EXPECT_NE(result.error.find(refusal.named), std::string::npos) << result.error;
        EXPECT_EQ(DurableFile::Read(file).content, old);
        EXPECT_EQ(FolderEntries(), std::vector<std::string>{"LocalProfile.bytes"});
    }
    Task<DurableFile::WriteResult> cleared = DurableFile::Write(file, "new");
    EXPECT_TRUE(Await(cleared).ok) << "a cleared fault refuses nothing";
    EXPECT_EQ(DurableFile::Read(file).content, "new");
}

TEST_F(DurableFileTest, TheFirstWriteOfARunRemovesTheTemporariesThatAKilledRunLeftBehind) {
    // A name that no other case of this run writes.
    const fs::path file = folder / "Slot.json";
    // A temporary is named with a dot, the file's name, another dot and six letters or digits.
    for (const char* left : {".Slot.json.a1B2c3", ".Slot.json.zzzzzz"}) {
        std::ofstream(folder / left) << "half a slot";
    }
    // Files that only look alike stay.
    for (const char* kept : {".Slot.json.short", ".Other.bytes.a1B2c3", "Slot.json.a1B2c3"}) {
        std::ofstream(folder / kept) << "kept";
    }
    Task<DurableFile::WriteResult> write = DurableFile::Write(file, "whole");
    EXPECT_TRUE(Await(write).ok);
    auto entries = FolderEntries();
    std::sort(entries.begin(), entries.end());
    EXPECT_EQ(entries,
              (std::vector<std::string>{".Other.bytes.a1B2c3", ".Slot.json.short", "Slot.json", "Slot.json.a1B2c3"}));
}

TEST_F(DurableFileTest, ReadingTellsAMissingFileFromOneThatCannotBeRead) {
    DurableFile::ReadResult missing = DurableFile::Read(folder / "none");
    EXPECT_FALSE(missing.exists);
    EXPECT_FALSE(missing.ok);
    // A missing file is no error, as on a first start: only the exists flag tells, and the error
    // text stays empty.
    EXPECT_TRUE(missing.error.empty());

    // A folder exists but cannot be read as a file, which makes it a simple case of a failed read.
    DurableFile::ReadResult notAFile = DurableFile::Read(folder);
    EXPECT_TRUE(notAFile.exists);
    EXPECT_FALSE(notAFile.ok);
    EXPECT_FALSE(notAFile.error.empty());

    { const std::ofstream created(folder / "empty"); }
    DurableFile::ReadResult empty = DurableFile::Read(folder / "empty");
    // An empty file is a successful read, so empty content alone does not mean failure.
    EXPECT_TRUE(empty.ok);
    EXPECT_TRUE(empty.content.empty());
}

TEST_F(DurableFileTest, AFileFarBeyondItsLimitIsRefusedAsDamagedWithoutBeingRead) {
    const fs::path huge = folder / "LocalProfile.bytes";
    { std::ofstream created(huge); }
    // Sparse: two gibibytes that take no room on the disk and would take seconds and gigabytes to read.
    fs::resize_file(huge, std::uintmax_t{2} << 30);
    // The limit is one mebibyte against a file of two gibibytes.
    DurableFile::ReadResult refused = DurableFile::Read(huge, 1 << 20);
    EXPECT_TRUE(refused.exists);
    EXPECT_FALSE(refused.ok);
    EXPECT_NE(refused.error.find("damaged"), std::string::npos) << refused.error;
    EXPECT_TRUE(refused.content.empty());
    EXPECT_FALSE(DurableFile::Read(huge).ok) << "the default limit refuses it too";

    std::ofstream(folder / "small") << "12345678";
    EXPECT_EQ(DurableFile::Read(folder / "small", 8).content, "12345678") << "a file at its limit is read";
    // The limit is inclusive: eight bytes pass a limit of 8 and fail one of 7.
    EXPECT_FALSE(DurableFile::Read(folder / "small", 7).ok);
}

TEST_F(DurableFileTest, AnUnusableFileIsKeptAsideUnderTheFirstFreeName) {
    struct Case {
        const char* file;
        const char* aside;
    };
    // The first file moves away, so the same name can be used again; by then number 1 is taken and
    // the second gets number 2. The mark goes before the extension, or at the end if there is
    // none.
    for (const Case& c :
         {Case{"language.txt", "language.unusable-1.txt"}, Case{"language.txt", "language.unusable-2.txt"},
          Case{"Movie_E1.slot", "Movie_E1.unusable-1.slot"}, Case{"notes", "notes.unusable-1"}}) {
        // The content is the name expected later, so reading it back shows that this very file was
        // moved and no earlier one overwritten.
        std::ofstream(folder / c.file) << c.aside;
        EXPECT_EQ(DurableFile::KeepAside(folder / c.file), folder / c.aside);
        EXPECT_FALSE(fs::exists(folder / c.file));
        EXPECT_EQ(DurableFile::Read(folder / c.aside).content, c.aside);
    }
    EXPECT_THROW(DurableFile::KeepAside(folder / "missing.txt"), std::runtime_error);
}

TEST_F(DurableFileTest, TheStartRemovesEveryTemporaryThatAKilledRunLeftBehind) {
    fs::create_directories(folder / "slots");
    // Unlike the clean-up at a first write, this one is not tied to one file's name and also goes
    // into subfolders.
    for (const fs::path& left : {folder / ".language.txt.a1B2c3", folder / "slots" / ".Movie_E1.slot.Zz09aa"}) {
        std::ofstream(left) << "half a file";
    }
    // Near misses and ordinary files: an ending of five characters, no leading dot, a real slot
    // and a lock file.
    const std::vector<fs::path> kept = {folder / ".language.txt.short", folder / "language.txt.a1B2c3",
                                        folder / "slots" / "Movie_E1.slot", folder / "matinee.lock"};
    for (const fs::path& file : kept) {
        std::ofstream(file) << "kept";
    }
    DurableFile::RemoveLeftTemporaries(folder);
    std::vector<fs::path> left;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        // Skips the subfolder itself, which the walk also lists.
        if (entry.is_regular_file()) {
            left.push_back(entry.path());
        }
    }
    std::sort(left.begin(), left.end());
    std::vector<fs::path> expected = kept;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(left, expected);
}

} // namespace
} // namespace base
