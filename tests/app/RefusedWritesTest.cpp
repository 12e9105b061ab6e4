#include "GameFixture.h"
#include "base/DurableFile.h"
#include "base/TestSupport.h"

#include <algorithm>
#include <cerrno>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace app {
namespace {

using core::StateID;
using ::testing::HasSubstr;

/// A disk that fills up or a data folder that may no longer be written: the system refuses every stored write,
/// as the durable writer's injected fault makes it do (the tests may run as a user whom no file mode stops).
class RefusedWritesTest : public testing::GameFixture {
protected:
    ~RefusedWritesTest() override { base::DurableFile::InjectFault(std::nullopt); }

    /// Into the story, a few dozen moves of play (the name, answers, lines), and back to the menu.
    void PlayARound() { PlayRound(40); }

    /// The stored files that a write replaces whole; the analytics log only ever grows by appended lines.
    std::map<std::string, std::string> ReplacedFiles() const {
        auto files = StoredFiles();
        std::erase_if(files, [](const auto& file) { return file.first.starts_with("backend/analytics"); });
        return files;
    }
};

TEST_F(RefusedWritesTest, TheGamePlaysOnLogsTheFailureAndLeavesTheStoredFilesWhole) {
    ASSERT_TRUE(StartAtTheMenu());
    PlayARound();
    Stop();
    const auto stored = ReplacedFiles();
    const int sessions = StoredProfile().info->sessionCount;
    ASSERT_TRUE(stored.contains("LocalProfile.bytes"));
    ASSERT_TRUE(std::any_of(stored.begin(), stored.end(), [](const auto& file) {
        return file.first.starts_with("saves/");
    })) << "the round in the story saved no game";

    struct Case {
        const char* name = nullptr;
        base::DurableFile::Fault fault;
        const char* reason = nullptr;
    };
    const Case cases[] = {
        {"a full disk", {base::DurableFile::Step::Write, ENOSPC}, "No space left on device"},
        {"a disk that fills up as the file is flushed",
         {base::DurableFile::Step::Flush, ENOSPC},
         "No space left on device"},
        {"a folder that may not be written", {base::DurableFile::Step::Create, EACCES}, "Permission denied"},
    };
    for (const Case& refusal : cases) {
        SCOPED_TRACE(refusal.name);
        base::testing::LogCapture log;
        base::DurableFile::InjectFault(refusal.fault);
        Start();
        ASSERT_TRUE(RunToFirstScreen());
        EXPECT_EQ(machine->State(), StateID::RootMenu);
        PlayARound();
        PlayARound();
        Stop();
        base::DurableFile::InjectFault(std::nullopt);
        EXPECT_THAT(log.Text(), HasSubstr("Unable to save profile to local storage"));
        EXPECT_THAT(log.Text(), HasSubstr(refusal.reason));
        EXPECT_EQ(ReplacedFiles(), stored) << "a stored file changed, or a temporary file stayed behind";
    }

    Start();
    ASSERT_TRUE(RunToFirstScreen());
    EXPECT_EQ(StoredProfile().info->sessionCount, sessions + 1) << "once the disk takes writes again, saves land";
}

} // namespace
} // namespace app
