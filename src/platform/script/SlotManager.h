#pragma once

#include "base/LifetimeBound.h"
#include "base/Task.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace script {

/// The save slots: one file per slot name in the slot folder, written by the durable file writer.
///
/// A slot name is only a name: it is encoded into the file name, so no name reaches outside the folder. The
/// writer runs one write per file at a time and lets the newest content win; a slot read while its write is
/// still under way answers that newest content.
class SlotManager : public base::LifetimeBound {
public:
    explicit SlotManager(std::filesystem::path folder) : _folder(std::move(folder)) {}

    /// Throws std::invalid_argument for an empty name.
    static std::string FileName(std::string_view slot);
    std::filesystem::path PathOf(std::string_view slot) const;

    bool SlotExists(std::string_view slot) const;
    void DeleteSlot(std::string_view slot);
    /// Far beyond what any story's state saves to.
    static constexpr std::uintmax_t ReadLimit = std::uintmax_t{16} << 20;

    /// The newest contents of the slot; none when there is no slot. Throws std::runtime_error for a file that
    /// exists but cannot be read, as one beyond the read limit.
    std::optional<std::string> ReadSlot(std::string_view slot) const;
    /// Moves the slot's file, which cannot be used, aside under a name that no slot has, so that the next save
    /// does not overwrite it; answers what became of it, for the log.
    std::string KeepAside(std::string_view slot) const;
    /// Ends when these contents, or newer ones, are on disk; fails (std::runtime_error) when the write failed.
    base::Task<> WriteSlot(std::string slot, std::string contents);

private:
    struct Pending {
        std::string newest;
        int writes = 0;
        bool deleted = false;
    };

    std::filesystem::path _folder;
    std::map<std::string, Pending, std::less<>> _pending;
};

} // namespace script
