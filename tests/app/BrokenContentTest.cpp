#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <iterator>
#include <random>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

/// The program under test, handed in by the test's command line.
std::string program;

std::string ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteFile(const fs::path& file, const std::string& text) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
}

void Replace(const fs::path& file, const std::string& from, const std::string& to) {
    std::string text = ReadFile(file);
    const auto at = text.find(from);
    ASSERT_NE(at, std::string::npos) << from << " in " << file;
    WriteFile(file, text.replace(at, from.size(), to));
}

/// How one run of the program ended, and what it said on standard error.
struct ProgramEnd {
    bool exited = false;
    int status = -1;
    int signal = 0;
    std::string log;
};

ProgramEnd RunProgram(const fs::path& content, const fs::path& data, const std::vector<std::string>& extra) {
    const fs::path log = data.string() + ".log";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    std::vector<std::string> words{program, "--content", content.string(), "--data-dir", data.string()};
    words.insert(words.end(), extra.begin(), extra.end());
    std::vector<char*> arguments;
    for (std::string& word : words) {
        arguments.push_back(word.data());
    }
    arguments.push_back(nullptr);
    pid_t pid = 0;
    ProgramEnd run;
    const bool spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, arguments.data(), environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    if (!spawned) {
        ADD_FAILURE() << "cannot start " << program;
        return run;
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    run.exited = WIFEXITED(status);
    run.status = run.exited ? WEXITSTATUS(status) : -1;
    run.signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
    run.log = ReadFile(log);
    return run;
}

/// A copy of the game's content in a folder of its own, with a data folder beside it.
class ContentCopy {
public:
    ContentCopy() {
        std::random_device random;
        _root = fs::temp_directory_path() / ("broken-content-" + std::to_string(random()));
        fs::create_directories(_root);
        fs::copy(fs::path(std::getenv("MATINEE_SOURCE_DIR")) / "content", Content(), fs::copy_options::recursive);
    }
    ~ContentCopy() {
        std::error_code error;
        fs::remove_all(_root, error);
    }
    fs::path Content() const { return _root / "content"; }
    fs::path Data() const { return _root / "data"; }

private:
    fs::path _root;
};

// A content folder whose manifest or terms can't be used ends the program at once, with the file at fault named and
// a failure status: never an abort, never a window that could only stay blank.
TEST(BrokenContentTest, AContentFolderThatCannotBeUsedEndsTheProgramSayingWhichFileIsAtFault) {
    struct Case {
        const char* fault;
        const char* file;
        std::string from;
        std::string to;
        std::string said;
    };
    const std::vector<Case> cases = {
        {"a manifest that is not JSON", "manifest.json", "\"assets\"", "assets",
         "manifest.json: not JSON: line 2, column 5"},
        {"a file that climbs out", "manifest.json", "\"file\": \"MetaConfig.json\"", "\"file\": \"../MetaConfig.json\"",
         "manifest.json: asset 'MetaConfig.json': file '../MetaConfig.json' lies outside the content folder"},
        {"an address listed twice", "manifest.json", "\"address\": \"GameSettings\"",
         "\"address\": \"MetaConfig.json\"", "manifest.json: asset 'MetaConfig.json': the address is listed twice"},
        {"English terms that are not JSON", "terms/en.json", "\":", "\"", "terms/en.json: not JSON: line 2"},
        {"Spanish terms that are not JSON", "terms/es.json", "{", "[", "terms/es.json: not JSON"},
        {"no English", "terms/languages.json", "{\"code\": \"en\", \"name\": \"English\"},", "",
         "terms/languages.json: the terms have no enabled English"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fault);
        ContentCopy copy;
        Replace(copy.Content() / c.file, c.from, c.to);
        const ProgramEnd run = RunProgram(copy.Content(), copy.Data(), {});
        EXPECT_EQ(run.signal, 0) << run.log;
        EXPECT_TRUE(run.exited && run.status == 1) << run.log;
        EXPECT_THAT(run.log, HasSubstr("the game cannot start: "));
        EXPECT_THAT(run.log, HasSubstr(c.said));
    }
}

// The settings are read once the start-up screen shows, so it stays, saying why, as for a catalogue that is wrong.
TEST(BrokenContentTest, SettingsThatAreNotJsonAreToldAsSuchWithTheirLine) {
    ContentCopy copy;
    Replace(copy.Content() / "settings.json", "{", "{\n    \"oops\" 1,");
    const ProgramEnd run =
        RunProgram(copy.Content(), copy.Data(), {"--screenshot", (copy.Data() / "shot.png").string()});
    EXPECT_TRUE(run.exited) << run.log;
    EXPECT_THAT(run.log, HasSubstr("the game cannot be put together: the settings file settings.json is not JSON: "
                                   "line 2, column 12"));
    EXPECT_THAT(run.log, ::testing::Not(HasSubstr("pageAddress")));
}

} // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    if (argc > 1) {
        program = argv[1];
    }
    // The program ends without taking down its scene, which a sanitized build would report as leaked; what is under
    // test here is how it ends.
    const char* sanitizer = std::getenv("ASAN_OPTIONS");
    const std::string options = std::string(sanitizer != nullptr ? sanitizer : "") + ":detect_leaks=0";
    ::setenv("ASAN_OPTIONS", options.c_str(), 1);
    return RUN_ALL_TESTS();
}
