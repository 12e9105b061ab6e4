#include "model/proto/player/profile.pm.h"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <random>
#include <spawn.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

/// The program under test and the arguments it gets before the data folder, handed in by the test's command line.
std::string program;
std::vector<std::string> programArguments;

std::string ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

/// One run of the program over the data folder, its standard error kept in a file.
class ProgramRun {
public:
    ProgramRun(const fs::path& data, const fs::path& log) {
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        std::vector<std::string> words{program};
        words.insert(words.end(), programArguments.begin(), programArguments.end());
        words.insert(words.end(), {"--data-dir", data.string()});
        std::vector<char*> arguments;
        for (std::string& word : words) {
            arguments.push_back(word.data());
        }
        arguments.push_back(nullptr);
        _spawned = posix_spawn(&_pid, program.c_str(), &actions, nullptr, arguments.data(), environ) == 0;
        posix_spawn_file_actions_destroy(&actions);
    }
    ~ProgramRun() {
        if (_spawned && !_ended) {
            ::kill(_pid, SIGKILL);
            Wait();
        }
    }

    bool Spawned() const { return _spawned; }
    /// Whether the program is still running after `within`; it is reaped once it has ended.
    bool RunsFor(std::chrono::milliseconds within) {
        const auto deadline = std::chrono::steady_clock::now() + within;
        while (std::chrono::steady_clock::now() < deadline) {
            if (::waitpid(_pid, &_status, WNOHANG) == _pid) {
                _ended = true;
                return false;
            }
            std::this_thread::sleep_for(2ms);
        }
        return true;
    }
    void Signal(int signal) { ::kill(_pid, signal); }
    int Wait() {
        if (!_ended) {
            ::waitpid(_pid, &_status, 0);
            _ended = true;
        }
        return _status;
    }

private:
    pid_t _pid = -1;
    int _status = 0;
    bool _spawned = false;
    bool _ended = false;
};

/// A count from the environment, at least 1; the fallback when it is not set.
int EnvironmentCount(const char* name, int fallback) {
    const char* asked = std::getenv(name);
    return asked != nullptr ? std::max(1, std::atoi(asked)) : fallback;
}

/// What a start must never say about the stored data, nor a run that plays on them: no error at all.
void ExpectAWholeStart(const std::string& log) {
    EXPECT_EQ(log.find("Unable to load profile from local storage"), std::string::npos) << log;
    EXPECT_EQ(log.find("the start-up stopped"), std::string::npos) << log;
    EXPECT_EQ(log.find(" error "), std::string::npos) << log;
    EXPECT_EQ(log.find(" critical "), std::string::npos) << log;
}

/// A program that ends by itself must have ended cleanly.
void ExpectACleanEnd(int status, const std::string& log) {
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the program failed by itself:\n" << log;
}

/// Whether the log ends inside a story: one began and has not begun to close.
bool InAStory(const std::string& log) {
    const auto began = log.rfind("[RootStoryState:Activate] start");
    const auto closing = log.rfind("[RootStoryState::Exit] started");
    return began != std::string::npos && (closing == std::string::npos || closing < began);
}

/// How many episodes of each story the player has reached.
std::map<std::string, std::size_t> EpisodesReached(const protomodel::player::Profile& profile) {
    std::map<std::string, std::size_t> reached;
    for (const auto& [story, episodes] : profile.availableEpisodes) {
        reached[story] = episodes.episodes.size();
    }
    return reached;
}

/// The stored profile, which must decode whole and hold what every profile of the game holds; none before the
/// first save.
std::optional<protomodel::player::Profile> StoredProfile(const fs::path& data) {
    const fs::path file = data / "LocalProfile.bytes";
    if (!fs::exists(file)) {
        return std::nullopt;
    }
    protomodel::player::Profile profile;
    try {
        profile = protomodel::player::Profile::Decode(ReadFile(file));
    } catch (const std::exception& error) {
        ADD_FAILURE() << "the stored profile does not decode: " << error.what();
        return std::nullopt;
    }
    EXPECT_TRUE(profile.inventory.has_value());
    EXPECT_TRUE(profile.info.has_value());
    EXPECT_EQ(profile.currencies.size(), 2u);
    return profile;
}

/// The files that a write under way leaves behind when the program dies before its rename, counted by the file
/// that each was to replace.
std::map<std::string, int> Temporaries(const fs::path& data) {
    std::map<std::string, int> left;
    for (const auto& entry : fs::recursive_directory_iterator(data)) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with(".") && name.size() > 8) {
            ++left[(entry.path().parent_path() / name.substr(1, name.size() - 8)).string()];
        }
    }
    return left;
}

// The program is killed at a random moment of its first seconds (start-up, the session's first saves, the first
// screen, and with the automatic player the story being played), again and again on one data folder; after every
// kill the stored profile is whole and never older than the one before, and the next start reads it.
// MATINEE_KILL_ROUNDS sets a longer run, MATINEE_KILL_WITHIN_MS the latest moment of a kill.
TEST(KillTest, AKillAtAnyMomentLeavesAWholeProfileForTheNextStart) {
    ASSERT_FALSE(program.empty()) << "usage: app_kill_tests PROGRAM [ARGUMENTS]";
    const int rounds = EnvironmentCount("MATINEE_KILL_ROUNDS", 4);
    const int within = EnvironmentCount("MATINEE_KILL_WITHIN_MS", 4000);
    // Given arguments, the program is the automatic player, which ends by itself once it has played what they ask.
    const bool endsByItself = !programArguments.empty();
    const fs::path data = fs::temp_directory_path() / ("matinee-kill-test-" + std::to_string(::getpid()));
    const fs::path log = data.string() + ".log";
    fs::remove_all(data);
    fs::create_directories(data);

    std::mt19937 random(std::random_device{}());
    std::int32_t sessions = 0;
    std::map<std::string, std::size_t> reached;
    int killedAfterStartUp = 0;
    int endedByThemselves = 0;
    int killedInAStory = 0;
    for (int round = 1; round <= rounds && !testing::Test::HasFailure(); ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const auto moment = std::chrono::milliseconds(std::uniform_int_distribution<int>(0, within)(random));
        {
            ProgramRun run(data, log);
            ASSERT_TRUE(run.Spawned());
            if (run.RunsFor(moment)) {
                run.Signal(SIGKILL);
                run.Wait();
                killedInAStory += InAStory(ReadFile(log));
            } else {
                ASSERT_TRUE(endsByItself) << "the program ended by itself:\n" << ReadFile(log);
                ExpectACleanEnd(run.Wait(), ReadFile(log));
                ExpectAWholeStart(ReadFile(log));
                ++endedByThemselves;
                // It played all it was asked: the next round starts the story afresh, so that the kills keep
                // falling inside it.
                fs::remove_all(data);
                fs::create_directories(data);
                sessions = 0;
                reached.clear();
                continue;
            }
        }
        const std::string said = ReadFile(log);
        ExpectAWholeStart(said);
        killedAfterStartUp += said.find("[RootState:Activate] end.") != std::string::npos;
        if (const auto profile = StoredProfile(data)) {
            EXPECT_GE(profile->info->sessionCount, sessions) << "a stored session was lost";
            sessions = profile->info->sessionCount;
            for (const auto& [story, count] : EpisodesReached(*profile)) {
                EXPECT_GE(count, reached[story]) << "a reached episode of " << story << " was lost";
                reached[story] = count;
            }
        }
    }

    // The start after the last kill reaches its first screen and ends cleanly when asked to; the automatic player
    // plays on from where the story stood to the end of what it was asked.
    ProgramRun last(data, log);
    ASSERT_TRUE(last.Spawned());
    if (endsByItself) {
        ASSERT_FALSE(last.RunsFor(600s)) << "the automatic player did not end:\n" << ReadFile(log);
    } else {
        const auto deadline = std::chrono::steady_clock::now() + 60s;
        while (ReadFile(log).find("[RootState:Activate] end.") == std::string::npos &&
               std::chrono::steady_clock::now() < deadline) {
            ASSERT_TRUE(last.RunsFor(50ms)) << ReadFile(log);
        }
        ASSERT_TRUE(last.RunsFor(1s)) << ReadFile(log);
        last.Signal(SIGTERM);
    }
    ExpectACleanEnd(last.Wait(), ReadFile(log));
    ExpectAWholeStart(ReadFile(log));
    const auto profile = StoredProfile(data);
    ASSERT_TRUE(profile.has_value());
    EXPECT_GT(profile->info->sessionCount, sessions);
    for (const auto& [story, count] : EpisodesReached(*profile)) {
        EXPECT_GE(count, reached[story]) << "a reached episode of " << story << " was lost";
    }

    // A kill in mid-write leaves its temporary file; the next start removes them all, and a run that ends cleanly
    // leaves none of its own.
    int temporaries = 0;
    for (const auto& [file, count] : Temporaries(data)) {
        ADD_FAILURE() << count << " temporary files of " << file << " were left";
        temporaries += count;
    }
    std::printf("%d kills, %d after the start-up had ended, %d in a story, %d runs ended by themselves, %d sessions "
                "stored, %d temporary files left\n",
                rounds - endedByThemselves, killedAfterStartUp, killedInAStory, endedByThemselves,
                profile->info->sessionCount, temporaries);
    for (const auto& [story, count] : EpisodesReached(*profile)) {
        std::printf("%s: %zu episodes reached\n", story.c_str(), count);
    }
    if (!testing::Test::HasFailure()) {
        fs::remove_all(data);
        fs::remove(log);
    }
}

/// Every file under the folder, by its path, with its bytes.
std::map<std::string, std::string> Files(const fs::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) {
            files[fs::relative(entry.path(), folder).string()] = ReadFile(entry.path());
        }
    }
    return files;
}

// A second start on a data folder that a running game holds says so and ends at once, changing nothing there; the
// first game plays on and ends cleanly.
TEST(KillTest, ASecondGameOnOneDataFolderEndsAtOnceTouchingNothing) {
    ASSERT_FALSE(program.empty()) << "usage: app_kill_tests PROGRAM [ARGUMENTS]";
    if (!programArguments.empty()) {
        GTEST_SKIP() << "the game itself is started twice; the automatic player ends by itself";
    }
    const fs::path data = fs::temp_directory_path() / ("matinee-second-run-test-" + std::to_string(::getpid()));
    const fs::path log = data.string() + ".log";
    const fs::path secondLog = data.string() + ".second.log";
    fs::remove_all(data);
    fs::create_directories(data);
    ProgramRun first(data, log);
    ASSERT_TRUE(first.Spawned());
    const auto deadline = std::chrono::steady_clock::now() + 120s;
    while (ReadFile(log).find("[RootState:Activate] end.") == std::string::npos &&
           std::chrono::steady_clock::now() < deadline) {
        ASSERT_TRUE(first.RunsFor(50ms)) << ReadFile(log);
    }
    // Held still, so that what the folder holds is only the first game's doing.
    first.Signal(SIGSTOP);
    const auto before = Files(data);
    {
        ProgramRun second(data, secondLog);
        ASSERT_TRUE(second.Spawned());
        ASSERT_FALSE(second.RunsFor(120s)) << "the second game did not end:\n" << ReadFile(secondLog);
        const int status = second.Wait();
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) != 0) << ReadFile(secondLog);
        EXPECT_NE(ReadFile(secondLog).find("another run of the game is using the data folder"), std::string::npos)
            << ReadFile(secondLog);
    }
    EXPECT_EQ(Files(data), before) << "the second game changed the data folder";
    first.Signal(SIGCONT);
    ASSERT_TRUE(first.RunsFor(500ms)) << ReadFile(log);
    first.Signal(SIGTERM);
    ExpectACleanEnd(first.Wait(), ReadFile(log));
    if (!testing::Test::HasFailure()) {
        fs::remove_all(data);
        fs::remove(log);
        fs::remove(secondLog);
    }
}

} // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    if (argc > 1) {
        program = argv[1];
        programArguments.assign(argv + 2, argv + argc);
    }
    // The game never takes down its scene at exit, so a sanitized build would report what the scene still held as
    // leaked; what is under test here is the stored data.
    const char* sanitizer = std::getenv("ASAN_OPTIONS");
    const std::string options = std::string(sanitizer != nullptr ? sanitizer : "") + ":detect_leaks=0";
    ::setenv("ASAN_OPTIONS", options.c_str(), 1);
    return RUN_ALL_TESTS();
}
