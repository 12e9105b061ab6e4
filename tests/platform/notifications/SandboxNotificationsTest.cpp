/*
 * Checks a notification store that keeps scheduled entries and granted permissions in a JSON file
 * and derives an entry's status from its fire time and a clock moved by hand. Each test has a
 * folder and a clock of its own, and the sandboxes it makes share both, so making a second one
 * stands for a restart of the program. Writes to the file may still be pending when a call
 * returns, so they are waited for before the file is loaded again, replaced or removed.
 */
#include "platform/notifications/SandboxNotifications.h"

#include "base/DurableFile.h"
#include "base/ManualWallClock.h"

#include <fstream>
#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;
using notifications::SandboxNotifications;
using notifications::ScheduledStatus;

class SandboxNotificationsTest : public ::testing::Test {
protected:
    // The folder carries the running test's name, so tests do not share files. Leftovers of an
    // interrupted run go first, because they would be loaded as saved state.
    void SetUp() override {
        _folder =
            std::filesystem::temp_directory_path() /
            (std::string("sandbox-notifications-") + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(_folder);
        std::filesystem::create_directories(_folder);
    }
    // A write still pending could otherwise collide with the removal of its folder.
    void TearDown() override {
        base::DurableFile::WaitForWrites(5s);
        std::filesystem::remove_all(_folder);
    }
    std::unique_ptr<SandboxNotifications> Make() {
        base::DurableFile::WaitForWrites(5s);
        return std::make_unique<SandboxNotifications>(_folder / "notifications.json", _clock);
    }
    // The fire time is an absolute time, fixed from the clock at the moment of this call;
    // advancing the clock later brings it nearer.
    notifications::Notification In(std::chrono::seconds delay) {
        return {"Ticket", "Your ticket is ready", _clock.UtcNow() + delay};
    }

    std::filesystem::path _folder;
    base::ManualWallClock _clock{std::chrono::sys_days{std::chrono::year{2026} / 12 / 29}};
};

TEST_F(SandboxNotificationsTest, ARegisteredChannelIsNeededToSend) {
    auto sandbox = Make();
    EXPECT_FALSE(sandbox->Send("GameChannel", 7, In(60s)));
    EXPECT_EQ(sandbox->Status(7), ScheduledStatus::Unknown);
    sandbox->RegisterChannel({"GameChannel", "GameChannel", "Game events notifications"});
    EXPECT_TRUE(sandbox->Send("GameChannel", 7, In(60s)));
    EXPECT_EQ(sandbox->Status(7), ScheduledStatus::Scheduled);
}

TEST_F(SandboxNotificationsTest, StatusFollowsTheClockAndLastsBetweenRuns) {
    {
        auto sandbox = Make();
        sandbox->RegisterChannel({"GameChannel", "GameChannel", "Game events notifications"});
        sandbox->Send("GameChannel", 7, In(60s));
        // Moves the fire time from 60 s to 120 s after the start; the checks at 90 s and 121 s
        // below tell the two apart.
        sandbox->Update(7, In(120s));
        sandbox->Update(8, In(10s)); // not scheduled: nothing happens
        EXPECT_EQ(sandbox->Status(8), ScheduledStatus::Unknown);
        sandbox->RequestPermission("android.permission.POST_NOTIFICATIONS");
    }
    auto sandbox = Make();
    EXPECT_TRUE(sandbox->HasPermission("android.permission.POST_NOTIFICATIONS"));
    EXPECT_FALSE(sandbox->HasPermission("android.permission.CAMERA"));
    _clock.Advance(90s);
    EXPECT_EQ(sandbox->Status(7), ScheduledStatus::Scheduled) << "the update moved it to 120 s";
    _clock.Advance(31s);
    EXPECT_EQ(sandbox->Status(7), ScheduledStatus::Delivered);
    sandbox->Update(7, In(60s));
    EXPECT_EQ(sandbox->Status(7), ScheduledStatus::Delivered) << "a shown notification is not moved";
    sandbox->Cancel(7);
    EXPECT_EQ(sandbox->Status(7), ScheduledStatus::Unknown);
    // The cancellation must reach the file too, or a newly made sandbox would load entry 7 again.
    EXPECT_TRUE(Make()->Entries().empty());
}

TEST_F(SandboxNotificationsTest, ADamagedFileStartsEmptyAndIsKeptAside) {
    // In turn: an object that lacks its closing brace, an entry whose fire time is a word, and
    // valid JSON whose root is an array instead of an object.
    const std::vector<std::string> damaged = {
        "{\"entries\": [{\"id\": \"x\"}]",
        R"({"entries": [{"id": 1, "channel": "c", "title": "t", "body": "b", "fireTime": "soon"}]})",
        "[1, 2]",
    };
    for (std::size_t i = 0; i < damaged.size(); ++i) {
        base::DurableFile::WaitForWrites(5s);
        { std::ofstream(_folder / "notifications.json") << damaged[i]; }
        auto sandbox = Make();
        EXPECT_TRUE(sandbox->Entries().empty()) << damaged[i];
        EXPECT_FALSE(sandbox->Send("GameChannel", 1, In(1s)));
        sandbox->RegisterChannel({"GameChannel", "Game", "Tickets", 3});
        // Each round must add a new numbered file, not replace an earlier one: i = 0 is found in
        // unusable-1 and i = 2 in unusable-3.
        EXPECT_EQ(
            base::DurableFile::Read(_folder / ("notifications.unusable-" + std::to_string(i + 1) + ".json")).content,
            damaged[i])
            << "the next change does not write over it";
    }
    base::DurableFile::WaitForWrites(5s);
    std::ofstream(_folder / "notifications.json").close();
    // Grows the empty file to 2 GiB, one byte more than a signed 32-bit size can hold. Three files
    // were set aside in the loop, so this one becomes number 4, with its size unchanged.
    std::filesystem::resize_file(_folder / "notifications.json", std::uintmax_t{2} << 30);
    EXPECT_TRUE(Make()->Entries().empty());
    EXPECT_EQ(std::filesystem::file_size(_folder / "notifications.unusable-4.json"), std::uintmax_t{2} << 30);
}

} // namespace
