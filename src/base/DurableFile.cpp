#include "base/DurableFile.h"

#include "base/CompletionSource.h"
#include "base/MainLoop.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <fmt/format.h>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace base {

namespace {

namespace fs = std::filesystem;
using WriteResult = DurableFile::WriteResult;

WriteResult Failure(const fs::path& path, const char* step, int error) {
    return {false, fmt::format("Could not write {}: {}: {}", path.string(), step, std::strerror(error))};
}

/// The injected refusal: the step's number plus one (0 for none) and the error. Set on the main loop, read by the
/// workers.
std::atomic<int> faultStep{0};
std::atomic<int> faultError{0};
/// Writes that still land before the injected fault begins to refuse.
std::atomic<int> faultAfter{0};

/// Whether the injected fault meets this write: the writes it lets land first go through whole.
bool MeetsFault() {
    if (faultStep.load() == 0) {
        return false;
    }
    int after = faultAfter.load();
    while (after > 0) {
        if (faultAfter.compare_exchange_weak(after, after - 1)) {
            return false;
        }
    }
    return true;
}

/// Whether the injected fault refuses `step` of a write that meets it; sets errno as the system would.
bool Refused(bool faulty, DurableFile::Step step) {
    if (!faulty || faultStep.load() != static_cast<int>(step) + 1) {
        return false;
    }
    errno = faultError.load();
    return true;
}

bool WriteAll(bool faulty, int fd, const std::string& content) {
    if (Refused(faulty, DurableFile::Step::Write)) {
        // A full disk takes part of the content before it refuses the rest.
        (void)!::write(fd, content.data(), content.size() / 2);
        errno = faultError.load();
        return false;
    }
    const char* data = content.data();
    std::size_t left = content.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, data, left);
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        data += written;
        left -= static_cast<std::size_t>(written);
    }
    return true;
}

/// The name of a temporary file for the target, before mkstemp fills in its last six letters.
std::string TemporaryPattern(const fs::path& target) {
    return "." + target.filename().string() + ".XXXXXX";
}

/// Whether a file name is one that TemporaryPattern gives, with mkstemp's six letters filled in.
bool IsTemporaryName(std::string_view name) {
    constexpr std::size_t Letters = 6;
    if (name.size() < Letters + 3 || name.front() != '.' || name[name.size() - Letters - 1] != '.') {
        return false;
    }
    return std::all_of(name.end() - Letters, name.end(),
                       [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; });
}

/// Removes the temporary files of the target that a run killed in mid-write left behind; without this, every such
/// kill would leave one more file in the folder. Runs before the first write of the target in this run, while no
/// write of it is under way.
void RemoveLeftTemporariesOf(const fs::path& target) {
    const std::string pattern = TemporaryPattern(target);
    const std::string prefix = pattern.substr(0, pattern.size() - 6);
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(target.parent_path(), error)) {
        const std::string name = entry.path().filename().string();
        if (name.size() == pattern.size() && name.starts_with(prefix) && entry.is_regular_file(error)) {
            fs::remove(entry.path(), error);
        }
    }
}

/// The whole durable replacement; runs on a worker thread.
WriteResult WriteNow(const fs::path& target, const std::string& content) {
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    std::string temporary = (folder / TemporaryPattern(target)).string();
    const bool faulty = MeetsFault();
    const int fd = Refused(faulty, DurableFile::Step::Create) ? -1 : ::mkstemp(temporary.data());
    if (fd < 0) {
        return Failure(target, "create a temporary file", errno);
    }
    auto abandon = [&](const char* step) {
        const int error = errno;
        ::unlink(temporary.c_str());
        return Failure(target, step, error);
    };
    if (!WriteAll(faulty, fd, content)) {
        const int error = errno;
        ::close(fd);
        errno = error;
        return abandon("write");
    }
    if (Refused(faulty, DurableFile::Step::Flush) || ::fsync(fd) != 0) {
        const int error = errno;
        ::close(fd);
        errno = error;
        return abandon("flush");
    }
    if (::close(fd) != 0) {
        return abandon("close");
    }
    if (Refused(faulty, DurableFile::Step::Replace) || ::rename(temporary.c_str(), target.c_str()) != 0) {
        return abandon("replace");
    }
    // The rename lives in the folder; without this a power loss may bring the old file back.
    const int folderFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folderFd < 0) {
        return Failure(target, "open the folder", errno);
    }
    const bool flushed = ::fsync(folderFd) == 0;
    const int error = errno;
    ::close(folderFd);
    if (!flushed) {
        return Failure(target, "flush the folder", error);
    }
    return {true, {}};
}

/// The thread of a path's running write. It is joined once its result is taken, so that no writer outlives the
/// write it did; one still running when the program ends (a write slower than the wait for writes) is let go.
struct Writer {
    std::thread thread;

    Writer() = default;
    Writer(const Writer&) = delete;
    Writer(Writer&&) noexcept = default;
    Writer& operator=(const Writer&) = delete;
    Writer& operator=(Writer&&) = delete;
    ~Writer() {
        if (thread.joinable()) {
            thread.detach();
        }
    }
    /// Waits for a thread that has already handed over its result: it only has its own end left to run.
    void Join() {
        if (thread.joinable()) {
            thread.join();
        }
    }
};

/// What is under way for one path. Touched on the main loop only.
struct PathWrites {
    Writer writer;
    std::vector<CompletionSource<WriteResult>> current;
    std::optional<std::string> next;
    std::vector<CompletionSource<WriteResult>> waitingForNext;
};

std::unordered_map<std::string, PathWrites>& Writes() {
    static std::unordered_map<std::string, PathWrites> writes;
    return writes;
}

void Start(const fs::path& path, std::string content);

void OnWritten(const fs::path& path, const WriteResult& result) {
    auto found = Writes().find(path.string());
    if (found == Writes().end()) {
        return;
    }
    found->second.writer.Join();
    auto finished = std::move(found->second.current);
    found->second.current.clear();
    if (found->second.next) {
        std::string content = std::move(*found->second.next);
        found->second.next.reset();
        found->second.current = std::move(found->second.waitingForNext);
        found->second.waitingForNext.clear();
        Start(path, std::move(content));
    } else {
        Writes().erase(found);
    }
    // Last: a waiter resumes inline and may write again.
    for (auto& source : finished) {
        source.SetResult(result);
    }
}

/// The paths written in this run. Touched on the main loop only.
std::unordered_set<std::string>& Written() {
    static std::unordered_set<std::string> written;
    return written;
}

void Start(const fs::path& path, std::string content) {
    const bool first = Written().insert(path.string()).second;
    Writes()[path.string()].writer.thread = std::thread([path, content = std::move(content), first] {
        if (first) {
            RemoveLeftTemporariesOf(path);
        }
        WriteResult result = WriteNow(path, content);
        MainLoop::Main().Post([path, result = std::move(result)] { OnWritten(path, result); });
    });
}

} // namespace

Task<DurableFile::WriteResult> DurableFile::Write(std::filesystem::path path, std::string content) {
    path = fs::absolute(path).lexically_normal();
    CompletionSource<WriteResult> done;
    auto [entry, idle] = Writes().try_emplace(path.string());
    PathWrites& writes = entry->second;
    if (idle) {
        writes.current.push_back(done);
        Start(path, std::move(content));
    } else {
        writes.next = std::move(content);
        writes.waitingForNext.push_back(done);
    }
    co_return co_await done.Task();
}

bool DurableFile::IsWriting() {
    return !Writes().empty();
}

bool DurableFile::WaitForWrites(std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (IsWriting()) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left <= std::chrono::milliseconds::zero()) {
            return false;
        }
        MainLoop::Main().WaitAndDrain(left);
    }
    return true;
}

void DurableFile::InjectFault(std::optional<Fault> fault) {
    faultError = fault ? fault->error : 0;
    faultAfter = fault ? fault->after : 0;
    faultStep = fault ? static_cast<int>(fault->step) + 1 : 0;
}

DurableFile::ReadResult DurableFile::Read(const std::filesystem::path& path, std::uintmax_t limit) {
    ReadResult result;
    std::error_code error;
    const fs::file_status status = fs::status(path, error);
    if (error == std::errc::no_such_file_or_directory || (!error && !fs::exists(status))) {
        return result;
    }
    result.exists = true;
    if (error) {
        result.error = fmt::format("Could not read {}: {}", path.string(), error.message());
        return result;
    }
    if (!fs::is_regular_file(status)) {
        result.error = fmt::format("Could not read {}: not a regular file", path.string());
        return result;
    }
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        result.error = fmt::format("Could not read {}: {}", path.string(), std::strerror(errno));
        return result;
    }
    const auto fail = [&](std::string why) {
        ::close(fd);
        result.content.clear();
        result.error = fmt::format("Could not read {}: {}", path.string(), why);
        return result;
    };
    struct stat opened {};
    if (::fstat(fd, &opened) != 0) {
        return fail(std::strerror(errno));
    }
    // Checked on what was opened, so that a file swapped in after the look above is held to the same rules.
    if (!S_ISREG(opened.st_mode)) {
        return fail("not a regular file");
    }
    const auto size = static_cast<std::uintmax_t>(opened.st_size);
    if (size > limit) {
        return fail(fmt::format("it is damaged: {} bytes, where a file of its kind holds at most {}", size, limit));
    }
    result.content.resize(static_cast<std::size_t>(size));
    std::size_t filled = 0;
    while (true) {
        if (filled == result.content.size()) {
            // A file that grew since its size was taken: read on, within the limit.
            if (result.content.size() >= limit) {
                char probe = 0;
                const ssize_t more = ::read(fd, &probe, 1);
                if (more > 0) {
                    return fail(fmt::format("it is damaged: more than {} bytes", limit));
                }
                if (more < 0 && errno == EINTR) {
                    continue;
                }
                if (more < 0) {
                    return fail(std::strerror(errno));
                }
                break;
            }
            result.content.resize(static_cast<std::size_t>(std::min<std::uintmax_t>(limit, filled + 4096)));
        }
        const ssize_t got = ::read(fd, result.content.data() + filled, result.content.size() - filled);
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            return fail(std::strerror(errno));
        }
        if (got == 0) {
            break;
        }
        filled += static_cast<std::size_t>(got);
    }
    ::close(fd);
    result.content.resize(filled);
    result.ok = true;
    return result;
}

std::filesystem::path DurableFile::KeepAside(const std::filesystem::path& path) {
    constexpr int MostAside = 10'000;
    for (int attempt = 1; attempt <= MostAside; ++attempt) {
        const fs::path aside = path.parent_path() / fmt::format("{}.unusable-{}{}", path.stem().string(), attempt,
                                                                path.extension().string());
        std::error_code error;
        const bool taken = fs::exists(fs::symlink_status(aside, error));
        if (error && error != std::errc::no_such_file_or_directory) {
            throw std::runtime_error(fmt::format("{} cannot be kept aside: {}", path.string(), error.message()));
        }
        if (taken) {
            continue;
        }
        fs::rename(path, aside, error);
        if (error) {
            throw std::runtime_error(fmt::format("{} cannot be kept aside: {}", path.string(), error.message()));
        }
        return aside;
    }
    throw std::runtime_error(fmt::format("{} cannot be kept aside: no free name", path.string()));
}

std::string DurableFile::KeepAsideForLog(const std::filesystem::path& path) {
    try {
        return "it is kept as " + KeepAside(path).string();
    } catch (const std::runtime_error& error) {
        return error.what();
    }
}

void DurableFile::RemoveLeftTemporaries(const std::filesystem::path& folder) {
    std::error_code error;
    fs::recursive_directory_iterator entries(folder, fs::directory_options::skip_permission_denied, error);
    for (; !error && entries != fs::recursive_directory_iterator(); entries.increment(error)) {
        const fs::path& path = entries->path();
        if (IsTemporaryName(path.filename().string()) && entries->is_regular_file(error) &&
            !entries->is_symlink(error)) {
            fs::remove(path, error);
        }
        error.clear();
    }
}

} // namespace base
