/*
 * Plays the remote services from files in one folder. The awaitable operations first pass through
 * AwaitReply, which spends the configured frames and may fail or never return, and only then touch
 * state. Initialize must come before SignInAnonymously, and Call needs the player id that signing
 * in sets. Analytics takes a separate, synchronous path: RecordEvent builds a JSON line and
 * AppendAnalytics writes it, starting a new file when the limit would be passed.
 */
#include "platform/backend/SandboxBackend.h"

#include "base/Awaitables.h"
#include "base/CompletionSource.h"
#include "base/DurableFile.h"
#include "base/Log.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <iomanip>
#include <nlohmann/json.hpp>
#include <sstream>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace backend {
namespace {

constexpr const char* PlayerFile = "player.json";
constexpr const char* CloudFile = "cloud-save.json";

// Accepts exactly the shape that StoredPlayerId makes, 32 lowercase hex digits; if the two drift
// apart, stored ids are taken for damaged at the next sign-in.
bool IsPlayerId(const std::string& id) {
    return id.size() == 32 &&
           std::all_of(id.begin(), id.end(), [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

std::string FormatUtc(std::chrono::system_clock::time_point time) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(time);
    std::tm parts{};
    gmtime_r(&seconds, &parts);
    std::ostringstream text;
    text << std::put_time(&parts, "%Y-%m-%d %H:%M:%S") << 'Z';
    return text.str();
}

nlohmann::json ToJson(const AnalyticsValue& value) {
    return std::visit([](const auto& v) { return nlohmann::json(v); }, value);
}

} // namespace

SandboxBackend::SandboxBackend(std::filesystem::path folder, const base::IWallClock& clock, base::IRandom& random)
    : _folder(std::move(folder)), _clock(clock), _random(random) {
    std::error_code error;
    // The overload with an error code does not throw for a file system error, so the sandbox is
    // still built when the folder cannot be made.
    std::filesystem::create_directories(_folder, error);
    if (error) {
        base::log::Error("[SandboxBackend] cannot create {}: {}", _folder.string(), error.message());
    }
}

void SandboxBackend::SetReply(Operation operation, Reply reply) {
    _replies[operation] = std::move(reply);
}

base::Task<> SandboxBackend::AwaitReply(Operation operation) {
    // An operation without a configured reply gets the default one here, an answer after two
    // frames. The copy keeps a SetReply during the wait from changing an answer already under way.
    const Reply reply = _replies[operation];
    if (reply.mode == Reply::Mode::Silent) {
        // A service that never answers: the wait ends only with the sandbox.
        co_await base::WaitUntilWoken([] { return false; });
    }
    for (int frame = 0; frame < reply.frames; ++frame) {
        co_await base::NextFrame();
    }
    if (reply.mode == Reply::Mode::Fail) {
        // Call, Save and Load all fail as Request; the last two share the CloudSave reply, so they
        // cannot be configured apart.
        const auto kind = operation == Operation::SignIn       ? BackendError::Kind::Authentication
                          : operation == Operation::Initialize ? BackendError::Kind::Initialization
                                                               : BackendError::Kind::Request;
        throw BackendError(kind, reply.failure);
    }
}

base::Task<> SandboxBackend::Initialize(std::string environment) {
    co_await AwaitReply(Operation::Initialize);
    // Set only after the reply, so a failed start leaves the name empty and SignInAnonymously
    // keeps refusing.
    _environment = std::move(environment);
}

base::Task<> SandboxBackend::SignInAnonymously() {
    try {
        // Thrown inside the try, so this refusal, too, reaches the listeners of SignInFailed as
        // well as the awaiting caller.
        if (_environment.empty()) {
            throw BackendError(BackendError::Kind::Request, "the services are not initialised");
        }
        co_await AwaitReply(Operation::SignIn);
        // Signing in again while signed in keeps the id, yet SignedIn is still emitted.
        if (_playerId.empty()) {
            _playerId = StoredPlayerId();
        }
    } catch (const BackendError& error) {
        SignInFailed.Emit(error.what());
        throw;
    }
    SignedIn.Emit();
}

void SandboxBackend::SignOut() {
    if (!_playerId.empty()) {
        // Only the id in memory is dropped; the stored file stays, so the next sign-in can find
        // the same player.
        _playerId.clear();
        SignedOut.Emit();
    }
}

std::string SandboxBackend::StoredPlayerId() {
    const std::filesystem::path file = _folder / PlayerFile;
    const auto stored = base::DurableFile::Read(file, PlayerFileLimit);
    if (stored.ok) {
        // With exceptions turned off, broken JSON gives a discarded value, which is no object and
        // so fails the next check.
        const auto json = nlohmann::json::parse(stored.content, nullptr, false);
        if (json.is_object() && json.contains("playerId") && json["playerId"].is_string() &&
            IsPlayerId(json["playerId"].get<std::string>())) {
            return json["playerId"].get<std::string>();
        }
    }
    // A missing file is the ordinary first run and passes without a log; one that exists but
    // cannot be used ends up here.
    if (stored.exists) {
        // A new id makes a new player: said aloud, and the old file kept for whoever wants the old player back.
        base::log::Error("[SandboxBackend] the stored player id in {} is damaged ({}); {}; a new player id is made",
                         file.string(), stored.ok ? "it holds no player id" : stored.error,
                         base::DurableFile::KeepAsideForLog(file));
    }
    static constexpr char Hex[] = "0123456789abcdef";
    std::string id;
    for (int i = 0; i < 32; ++i) {
        id += Hex[_random.NextInt(0, 15)];
    }
    // The lambda captures nothing and takes its values as parameters, because a coroutine keeps
    // its parameters in its own frame while captures would die with the temporary lambda. The id
    // is returned without waiting for the write.
    base::Forget([](std::filesystem::path path, std::string content) -> base::Task<> {
        const auto written = co_await base::DurableFile::Write(std::move(path), std::move(content));
        if (!written) {
            base::log::Error("[SandboxBackend] player id not stored: {}", written.error);
        }
    }(_folder / PlayerFile, nlohmann::json{{"playerId", id}}.dump()));
    return id;
}

base::Task<std::string> SandboxBackend::Call(std::string name) {
    co_await AwaitReply(Operation::CallFunction);
    // Checked after the wait, so a sign-in or sign-out during those frames decides the outcome.
    if (_playerId.empty()) {
        throw BackendError(BackendError::Kind::Authentication, "the player is not signed in");
    }
    if (name == "GetTime") {
        co_return FormatUtc(_clock.UtcNow());
    }
    throw BackendError(BackendError::Kind::Request, "no cloud function named " + name);
}

void SandboxBackend::RecordEvent(const std::string& name, const AnalyticsParameters& parameters) {
    if (!_collecting) {
        return;
    }
    // Starting from an object gives "{}" rather than null for an event without parameters; for a
    // repeated name the last value wins.
    nlohmann::json values = nlohmann::json::object();
    for (const auto& [key, value] : parameters) {
        values[key] = ToJson(value);
    }
    // The indent of -1 keeps the event on one line, and the replace handler puts a substitute
    // character for invalid UTF-8 where dump would otherwise throw.
    const auto line =
        nlohmann::json{{"time", FormatUtc(_clock.UtcNow())}, {"event", name}, {"parameters", values}}.dump(
            -1, ' ', false, nlohmann::json::error_handler_t::replace);
    const auto failure = AppendAnalytics(line + '\n');
    // Only a change of state is logged: two failures and then a success give one warning and one
    // info line.
    if (failure && !_analyticsFailing) {
        base::log::Warning("[SandboxBackend] analytics event {} not recorded: {}; further events that fail are "
                           "not logged until one is recorded again",
                           name, *failure);
    } else if (!failure && _analyticsFailing) {
        base::log::Info("[SandboxBackend] analytics events are recorded again");
    }
    _analyticsFailing = failure.has_value();
}

std::optional<std::string> SandboxBackend::AppendAnalytics(const std::string& line) const {
    const auto file = AnalyticsFile();
    // Not following a link, and not waiting on a pipe: only a plain file of our own is written.
    constexpr int Flags = O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
    // Opens the analytics file for appending, and answers a negative descriptor with the reason in
    // errno when that fails.
    const auto openPlain = [&] {
        int fd = ::open(file.c_str(), Flags, 0644);
        struct stat opened {};
        // The check looks at the open descriptor, not the path, so it holds for the very file that
        // is written.
        if (fd >= 0 && (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode))) {
            ::close(fd);
            fd = -1;
            errno = EINVAL;
        }
        // A link gives ELOOP, a pipe without a reader ENXIO, and EINVAL is what the check above
        // sets for other things that did open.
        if (fd < 0 && (errno == ELOOP || errno == EINVAL || errno == ENXIO)) {
            // Something else stands under the file's name: it goes, and a plain file takes its place.
            if (::unlink(file.c_str()) == 0) {
                // O_EXCL makes this fail if something has taken the name again since the unlink.
                fd = ::open(file.c_str(), Flags | O_EXCL, 0644);
            }
        }
        return fd;
    };
    int fd = openPlain();
    if (fd < 0) {
        return std::strerror(errno);
    }
    struct stat opened {};
    // The new line counts before it is written: with a limit of 1048576, a file of 1048500 bytes
    // and a line of 100 would reach 1048600, so the file is set aside first.
    if (::fstat(fd, &opened) == 0 && static_cast<std::uintmax_t>(opened.st_size) + line.size() > AnalyticsFileLimit) {
        // Keep one older file so the folder never holds more than twice the limit. The rename replaces whatever
        // stands under the older name, a link included, without following it.
        ::close(fd);
        std::error_code error;
        std::filesystem::rename(file, _folder / "analytics.1.jsonl", error);
        fd = openPlain();
        if (fd < 0) {
            return std::strerror(errno);
        }
    }
    const char* data = line.data();
    std::size_t left = line.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, data, left);
        // A signal interrupted the call before it wrote anything, so the same bytes are tried
        // again.
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            // The reason is saved before close can overwrite errno; a write of zero bytes sets
            // none, so EIO stands for it.
            const int error = written < 0 ? errno : EIO;
            ::close(fd);
            return std::strerror(error);
        }
        // A write may take only part of the data; the loop goes on with the rest.
        data += written;
        left -= static_cast<std::size_t>(written);
    }
    ::close(fd);
    return std::nullopt;
}

// Reads the file anew on each call, with no copy kept in memory. A missing or unreadable file
// gives an empty map, and entries that are not strings are skipped.
std::map<std::string, std::string> SandboxBackend::ReadCloudValues() const {
    const auto stored = base::DurableFile::Read(_folder / CloudFile);
    std::map<std::string, std::string> values;
    if (!stored.ok) {
        return values;
    }
    const auto json = nlohmann::json::parse(stored.content, nullptr, false);
    if (json.is_object()) {
        for (const auto& [key, value] : json.items()) {
            if (value.is_string()) {
                values[key] = value.get<std::string>();
            }
        }
    }
    return values;
}

base::Task<> SandboxBackend::Save(std::string key, std::string value) {
    co_await AwaitReply(Operation::CloudSave);
    // Read after the wait, so that a save completed during those frames is included in what is
    // written back.
    auto values = ReadCloudValues();
    values[std::move(key)] = std::move(value);
    const auto written = co_await base::DurableFile::Write(_folder / CloudFile, nlohmann::json(values).dump());
    if (!written) {
        throw BackendError(BackendError::Kind::Request, "cloud save failed: " + written.error);
    }
}

base::Task<std::optional<std::string>> SandboxBackend::Load(std::string key) {
    co_await AwaitReply(Operation::CloudSave);
    const auto values = ReadCloudValues();
    const auto found = values.find(key);
    if (found == values.end()) {
        co_return std::nullopt;
    }
    co_return found->second;
}

} // namespace backend
