#pragma once

#include "base/Task.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace base {

/// The one writer of stored data: a write replaces the file whole or not at all, survives a crash or power loss
/// once it has reported success, and never blocks the main loop.
///
/// Each write goes to a temporary file in the target's folder, is flushed to disk, renamed over the target, and
/// the folder is flushed too. The work runs on a worker thread and completes on the main loop. Writes to one path
/// run one at a time; content handed in while a write runs waits, and newer content replaces older waiting
/// content, so the newest always wins. Called on the main loop only.
class DurableFile {
public:
    struct WriteResult {
        bool ok = false;
        /// Why the write failed, naming the step and the system's reason.
        std::string error;
        explicit operator bool() const noexcept { return ok; }
    };

    struct ReadResult {
        bool exists = false;
        bool ok = false;
        std::string content;
        std::string error;
    };

    /// Ends on the main loop once the content, or newer content for the same path, is on disk; never fails, a
    /// failure is answered.
    static Task<WriteResult> Write(std::filesystem::path path, std::string content);

    /// Blocks, running the main loop's posted work, until no write is under way or the timeout passes; answers
    /// whether all writes ended. For shutting down.
    static bool WaitForWrites(std::chrono::milliseconds timeout);

    /// Whether any write is under way.
    static bool IsWriting();

    /// The steps of a write at which the system may refuse it.
    enum class Step { Create, Write, Flush, Replace };

    /// A refusal that every write meets from now on, as a full disk (ENOSPC) or a folder that may not be written
    /// (EACCES, EROFS) would give it, until cleared with nullopt. Only for tests: the game never sets one.
    struct Fault {
        Step step = Step::Write;
        int error = 0;
        /// How many writes still land before the refusals begin: a run that stops after its Nth write.
        int after = 0;
    };
    static void InjectFault(std::optional<Fault> fault);

    /// Larger than any stored file of this game should ever grow; a reader whose files are smaller by far names
    /// its own limit.
    static constexpr std::uintmax_t DefaultReadLimit = std::uintmax_t{64} << 20;

    /// Reads the whole file; a missing file is not an error but is told apart from one that cannot be read. A file
    /// larger than `limit` bytes is refused as damaged before any of it is read, so that a huge file neither
    /// stalls the game nor fills its memory.
    static ReadResult Read(const std::filesystem::path& path, std::uintmax_t limit = DefaultReadLimit);

    /// Moves a stored file that cannot be used to the first free name "NAME.unusable-N.EXT" beside it, so that
    /// nothing written later overwrites it; answers that name. Throws std::runtime_error when it cannot be moved.
    static std::filesystem::path KeepAside(const std::filesystem::path& path);
    /// KeepAside for a reader that goes on either way: answers, for its log line, where the file went or why it
    /// could not be moved.
    static std::string KeepAsideForLog(const std::filesystem::path& path);

    /// Removes, anywhere under the folder, the temporary files of writes that a killed run left behind. Only for a
    /// folder that no other run is writing.
    static void RemoveLeftTemporaries(const std::filesystem::path& folder);
};

} // namespace base
