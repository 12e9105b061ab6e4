/*
 * Runs the sandbox backend against a scratch folder, with time and frames driven by hand. Its
 * calls return tasks that end on a later frame, so a test starts a call, steps frames with Finish
 * and then reads Result, which throws if the call failed. A second backend made on the same folder
 * stands for the next run of the game, which is how lasting data is checked. Disk writes may still
 * be under way after a task ends, so tests wait for them before they look at the player files.
 */
#include "platform/backend/SandboxBackend.h"

#include "base/DurableFile.h"
#include "base/FrameClock.h"
#include "base/MainLoop.h"
#include "base/ManualWallClock.h"
#include "base/SystemRandom.h"
#include "base/TestSupport.h"

#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

using namespace std::chrono_literals;
using backend::BackendError;
using backend::SandboxBackend;

class SandboxBackendTest : public ::testing::Test {
protected:
    // The frame clock is shared by the whole process, so it is reset for each test. The folder
    // name carries the seed and the test's name to keep tests apart, and leftovers of an earlier
    // run under the same name are removed. The folder is not created here.
    void SetUp() override {
        base::FrameClock::Main().Reset();
        _folder = std::filesystem::temp_directory_path() /
                  ("sandbox-backend-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(_folder);
    }
    void TearDown() override {
        // A write still under way could put files back into the folder while it is being removed.
        base::DurableFile::WaitForWrites(5s);
        std::filesystem::remove_all(_folder);
    }

    std::unique_ptr<SandboxBackend> Make() { return std::make_unique<SandboxBackend>(_folder, _clock, _random); }

    /// Steps frames until the task ends (or the frames run out) and answers whether it ended.
    template <typename T> static bool Finish(base::Task<T>& task, int frames = 20) {
        // Twenty frames of 16 ms make 320 ms of frame time, which passes without real waiting.
        // Real time is spent only while a file is being written, at most 5 ms a frame, so that the
        // writer's completion can reach the main loop.
        for (int i = 0; i < frames && !task.IsDone(); ++i) {
            base::FrameClock::Main().Advance(16ms);
            if (base::DurableFile::IsWriting()) {
                base::MainLoop::Main().WaitAndDrain(5ms);
            }
        }
        return task.IsDone();
    }

    // Returns void because ASSERT macros need that. A failed assertion leaves only this helper,
    // and the calling test goes on.
    static void SignIn(SandboxBackend& sandbox) {
        auto init = sandbox.Initialize("production");
        ASSERT_TRUE(Finish(init));
        auto signIn = sandbox.SignInAnonymously();
        ASSERT_TRUE(Finish(signIn));
        // Throws if the sign-in failed; a task that is done has not necessarily succeeded.
        signIn.Result();
    }

    std::filesystem::path _folder;
    // Fixed at 13:05:09 on 29 December 2026, the moment that the GetTime test expects as text.
    base::ManualWallClock _clock{std::chrono::sys_days{std::chrono::year{2026} / 12 / 29} + 13h + 5min + 9s};
    base::SystemRandom _random;
};

struct Counter : base::Listener {
    int signedIn = 0;
    std::vector<std::string> failures;
};

// Two sign-ins are made but one is announced: the first comes before Initialize, so its task ends
// with an error and SignedIn stays quiet.
TEST_F(SandboxBackendTest, PlayerIdLastsBetweenRunsAndSignInIsAnnounced) {
    std::string first;
    {
        auto sandbox = Make();
        Counter counter;
        sandbox->SignedIn.Connect(counter, [&] { ++counter.signedIn; });
        auto signIn = sandbox->SignInAnonymously();
        ASSERT_TRUE(Finish(signIn));
        EXPECT_THROW(signIn.Result(), BackendError) << "sign-in before initialisation must fail";
        SignIn(*sandbox);
        first = sandbox->PlayerId();
        EXPECT_EQ(first.size(), 32u);
        EXPECT_EQ(counter.signedIn, 1);
    }
    // The id must have reached the disk before the second backend looks for it.
    base::DurableFile::WaitForWrites(5s);
    auto again = Make();
    SignIn(*again);
    EXPECT_EQ(again->PlayerId(), first);
}

TEST_F(SandboxBackendTest, ADamagedPlayerFileIsKeptAsideAndTheNewPlayerIdIsSaidAloud) {
    // The ids are one character short, the right length but with a letter that is not hexadecimal,
    // a number instead of a string, and JSON cut off midway.
    const std::vector<std::string> damaged = {
        R"({"playerId": "0123456789abcdef0123456789abcde"})",
        R"({"playerId": "0123456789abcdef0123456789abcdeZ"})",
        R"({"playerId": 7})",
        "{\"playerId\": \"0123456789abc",
    };
    std::filesystem::create_directories(_folder);
    for (std::size_t i = 0; i < damaged.size(); ++i) {
        SCOPED_TRACE(damaged[i]);
        std::ofstream(_folder / "player.json") << damaged[i];
        base::testing::LogCapture log;
        auto sandbox = Make();
        SignIn(*sandbox);
        EXPECT_EQ(sandbox->PlayerId().size(), 32u);
        EXPECT_NE(log.Text().find("the stored player id"), std::string::npos) << log.Text();
        EXPECT_NE(log.Text().find("a new player id is made"), std::string::npos) << log.Text();
        base::DurableFile::WaitForWrites(5s);
        // Files set aside are numbered from 1 and earlier ones are kept, so round i finds its text
        // under i + 1 and the large file below becomes number 5.
        EXPECT_EQ(base::DurableFile::Read(_folder / ("player.unusable-" + std::to_string(i + 1) + ".json")).content,
                  damaged[i]);
    }
    std::ofstream(_folder / "player.json").close();
    // Grows the empty file to 2 GiB without writing its contents. The constant is widened first
    // because 2 << 30 does not fit a 32-bit int.
    std::filesystem::resize_file(_folder / "player.json", std::uintmax_t{2} << 30);
    auto sandbox = Make();
    SignIn(*sandbox);
    EXPECT_EQ(std::filesystem::file_size(_folder / "player.unusable-5.json"), std::uintmax_t{2} << 30);
}

TEST_F(SandboxBackendTest, AnswersOnALaterFrameAndCanFailOrStaySilent) {
    auto sandbox = Make();
    auto init = sandbox->Initialize("production");
    // No frame has been stepped yet, so the task must still be open.
    EXPECT_FALSE(init.IsDone()) << "a service never answers within the call";
    ASSERT_TRUE(Finish(init));

    Counter counter;
    sandbox->SignInFailed.Connect(counter, [&](const std::string& why) { counter.failures.push_back(why); });
    sandbox->SetReply(SandboxBackend::Operation::SignIn, {SandboxBackend::Reply::Mode::Fail, 1, "no network"});
    auto failing = sandbox->SignInAnonymously();
    ASSERT_TRUE(Finish(failing));
    try {
        failing.Result();
        ADD_FAILURE() << "the sign-in should fail";
    } catch (const BackendError& error) {
        EXPECT_EQ(error.GetKind(), BackendError::Kind::Authentication);
    }
    // The reply's text reaches the listeners of SignInFailed, while the caller gets the error
    // through the task.
    EXPECT_EQ(counter.failures, std::vector<std::string>{"no network"});

    sandbox->SetReply(SandboxBackend::Operation::SignIn, {SandboxBackend::Reply::Mode::Silent});
    auto silent = sandbox->SignInAnonymously();
    // Ten times the usual number of frames, to tell silence from a slow answer.
    EXPECT_FALSE(Finish(silent, 200));
    // Destroying the service must end the open wait; one more frame lets the task notice.
    sandbox.reset();
    base::FrameClock::Main().Advance(16ms);
    EXPECT_TRUE(silent.IsCancelled()) << "a silent wait ends with the service";
}

TEST_F(SandboxBackendTest, GetTimeAnswersTheClockInItsTextForm) {
    auto sandbox = Make();
    SignIn(*sandbox);
    auto time = sandbox->Call("GetTime");
    ASSERT_TRUE(Finish(time));
    EXPECT_EQ(time.Result(), "2026-12-29 13:05:09Z");
    // An unknown name fails through the task, not by throwing from Call.
    auto unknown = sandbox->Call("Nope");
    ASSERT_TRUE(Finish(unknown));
    EXPECT_THROW(unknown.Result(), BackendError);
}

// An event recorded before StartDataCollection is dropped, not held back, so the first line of the
// file is the later event and there is no second line.
TEST_F(SandboxBackendTest, AnalyticsAreJsonLinesOnlyWhileCollectingAndStayBounded) {
    auto sandbox = Make();
    sandbox->RecordEvent("Dropped", {});
    sandbox->StartDataCollection();
    sandbox->RecordEvent("StoryProgress", {{"StoryId", std::string("StorySchool")}, {"Popcorn", std::int64_t{120}}});
    {
        std::ifstream in(sandbox->AnalyticsFile());
        std::string line;
        ASSERT_TRUE(std::getline(in, line));
        const auto json = nlohmann::json::parse(line);
        EXPECT_EQ(json["event"], "StoryProgress");
        EXPECT_EQ(json["parameters"]["StoryId"], "StorySchool");
        EXPECT_EQ(json["parameters"]["Popcorn"], 120);
        EXPECT_FALSE(std::getline(in, line)) << "the event sent before collection started was kept";
    }
    const std::string big(4096, 'x');
    // At least 600 * 4096 bytes, about 2.4 MB, are sent in.
    for (int i = 0; i < 600; ++i) {
        sandbox->RecordEvent("Big", {{"Label", big}});
    }
    std::uintmax_t total = 0;
    for (const auto& entry : std::filesystem::directory_iterator(_folder)) {
        if (entry.path().filename().string().starts_with("analytics")) {
            total += entry.file_size();
        }
    }
    // Counts all files whose names start with "analytics", so parts moved aside are included. The
    // lower bound shows that the limit is not kept by throwing nearly everything away.
    EXPECT_LE(total, 2 * SandboxBackend::AnalyticsFileLimit);
    EXPECT_GT(total, SandboxBackend::AnalyticsFileLimit / 2);
}

// A link planted at the analytics path must be replaced by a real file, leaving the file it points
// to untouched.
TEST_F(SandboxBackendTest, TheAnalyticsFileIsReplacedNeverWrittenThroughALink) {
    auto sandbox = Make();
    sandbox->StartDataCollection();
    const auto outside = _folder / "outside.txt";
    std::ofstream(outside) << "not the game's";
    std::filesystem::create_symlink(outside, sandbox->AnalyticsFile());
    sandbox->RecordEvent("StoryProgress", {});
    EXPECT_EQ(base::DurableFile::Read(outside).content, "not the game's");
    EXPECT_FALSE(std::filesystem::is_symlink(sandbox->AnalyticsFile()));
    EXPECT_NE(base::DurableFile::Read(sandbox->AnalyticsFile()).content.find("StoryProgress"), std::string::npos);
}

TEST_F(SandboxBackendTest, FailedAnalyticsWritesAreLoggedOnceUntilOneSucceeds) {
    auto sandbox = Make();
    sandbox->StartDataCollection();
    // A folder standing where the file belongs makes the write fail. It is empty, so remove() can
    // take it away again.
    std::filesystem::create_directories(sandbox->AnalyticsFile());
    base::testing::LogCapture log;
    for (int i = 0; i < 3; ++i) {
        sandbox->RecordEvent("Lost", {});
    }
    std::filesystem::remove(sandbox->AnalyticsFile());
    sandbox->RecordEvent("Kept", {});
    std::filesystem::remove(sandbox->AnalyticsFile());
    std::filesystem::create_directories(sandbox->AnalyticsFile());
    sandbox->RecordEvent("LostAgain", {});
    const std::string text = log.Text();
    const auto count = [&text](const std::string& what) {
        std::size_t found = 0;
        for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) {
            ++found;
        }
        return found;
    };
    // Three lost events in a row give one message, "Kept" ends that streak with a recovery
    // message, and "LostAgain" starts a new streak: two failures logged in all.
    EXPECT_EQ(count("not recorded"), 2u) << text;
    EXPECT_EQ(count("analytics event Lost not recorded"), 1u) << text;
    EXPECT_EQ(count("analytics events are recorded again"), 1u) << text;
}

TEST_F(SandboxBackendTest, CloudSaveKeepsValuesAcrossRuns) {
    {
        auto sandbox = Make();
        auto missing = sandbox->Load("profileKey");
        ASSERT_TRUE(Finish(missing));
        // A key that was not saved is an empty answer, not an error.
        EXPECT_EQ(missing.Result(), std::nullopt);
        auto save = sandbox->Save("profileKey", R"({"info":{}})");
        ASSERT_TRUE(Finish(save));
        save.Result();
    }
    auto sandbox = Make();
    auto load = sandbox->Load("profileKey");
    ASSERT_TRUE(Finish(load));
    EXPECT_EQ(load.Result(), std::optional<std::string>(R"({"info":{}})"));
}

} // namespace
