#include "base/DurableFile.h"

#include "TestSupport.h"
#include "base/MainLoop.h"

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
        folder = fs::temp_directory_path() / ("durable-file-test-" + std::to_string(::getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override {
        EXPECT_TRUE(DurableFile::WaitForWrites(5s));
        fs::remove_all(folder);
        testing::ClockTest::TearDown();
    }

    template <typename T> T Await(Task<T>& task) {
        while (!task.IsDone()) {
            if (!MainLoop::Main().WaitAndDrain(5s)) {
                ADD_FAILURE() << "the write never completed";
                break;
            }
        }
        return task.Result();
    }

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

TEST_F(DurableFileTest, AFailedWriteIsReportedWithItsReasonAndLeavesNothingBehind) {
    Task<DurableFile::WriteResult> noFolder = DurableFile::Write(folder / "missing" / "file", "x");
    DurableFile::WriteResult result = Await(noFolder);
    EXPECT_FALSE(result.ok);
    EXPECT_NE(result.error.find("missing"), std::string::npos) << result.error;

    fs::create_directory(folder / "taken");
    Task<DurableFile::WriteResult> overFolder = DurableFile::Write(folder / "taken", "x");
    result = Await(overFolder);
    EXPECT_FALSE(result.ok);
    EXPECT_NE(result.error.find("replace"), std::string::npos) << result.error;
    EXPECT_EQ(FolderEntries(), std::vector<std::string>{"taken"});
}

TEST_F(DurableFileTest, ReadingTellsAMissingFileFromOneThatCannotBeRead) {
    DurableFile::ReadResult missing = DurableFile::Read(folder / "none");
    EXPECT_FALSE(missing.exists);
    EXPECT_FALSE(missing.ok);
    EXPECT_TRUE(missing.error.empty());

    DurableFile::ReadResult notAFile = DurableFile::Read(folder);
    EXPECT_TRUE(notAFile.exists);
    EXPECT_FALSE(notAFile.ok);
    EXPECT_FALSE(notAFile.error.empty());

    { const std::ofstream created(folder / "empty"); }
    DurableFile::ReadResult empty = DurableFile::Read(folder / "empty");
    EXPECT_TRUE(empty.ok);
    EXPECT_TRUE(empty.content.empty());
}

} // namespace
} // namespace base
