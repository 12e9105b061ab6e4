/*
 * Maps slot names to files in one folder and remembers, in the pending records, the contents of
 * writes that have not ended yet. WriteSlot makes or updates the record before it awaits the disk,
 * and the last write of a slot to end removes it. Reading and the existence check ask the record
 * first and go to the file only when there is none, so a caller sees a save or a deletion before
 * the disk has caught up.
 */
#include "platform/script/SlotManager.h"

#include "base/DurableFile.h"

#include <cctype>
#include <fmt/format.h>
#include <stdexcept>

namespace script {

std::string SlotManager::FileName(std::string_view slot) {
    if (slot.empty()) {
        throw std::invalid_argument("a save slot needs a name");
    }
    // Letters, digits, '-' and '_' stay; every other byte is written as %XX, so "..", "/" and "\" cannot occur.
    std::string name;
    for (char c : slot) {
        // std::isalnum is undefined for a negative value, which a plain char may hold for bytes
        // from 0x80 up.
        auto byte = static_cast<unsigned char>(c);
        if (std::isalnum(byte) || c == '-' || c == '_') {
            name += c;
        } else {
            // "a b" becomes "a%20b"; a '%' in the name is itself written as %25, so two different
            // names never give the same file name.
            name += fmt::format("%{:02X}", byte);
        }
    }
    return name + ".slot";
}

std::filesystem::path SlotManager::PathOf(std::string_view slot) const {
    return _folder / FileName(slot);
}

bool SlotManager::SlotExists(std::string_view slot) const {
    if (auto found = _pending.find(slot); found != _pending.end()) {
        return !found->second.deleted;
    }
    std::error_code error;
    return std::filesystem::is_regular_file(PathOf(slot), error);
}

void SlotManager::DeleteSlot(std::string_view slot) {
    if (auto found = _pending.find(slot); found != _pending.end()) {
        found->second.deleted = true; // the write under way is removed again when it ends
    }
    std::error_code error;
    std::filesystem::remove(PathOf(slot), error);
}

std::optional<std::string> SlotManager::ReadSlot(std::string_view slot) const {
    if (auto found = _pending.find(slot); found != _pending.end()) {
        if (found->second.deleted) {
            return std::nullopt;
        }
        return found->second.newest;
    }
    auto read = base::DurableFile::Read(PathOf(slot), ReadLimit);
    if (!read.exists) {
        return std::nullopt;
    }
    if (!read.ok) {
        throw std::runtime_error(fmt::format("the save slot \"{}\" cannot be read: {}", slot, read.error));
    }
    return std::move(read.content);
}

std::string SlotManager::KeepAside(std::string_view slot) const {
    if (_pending.contains(slot)) {
        return "it was not yet on disk";
    }
    // A slot's file name never holds a '.' of its own, so the name it is kept under is no slot's.
    return base::DurableFile::KeepAsideForLog(PathOf(slot));
}

base::Task<> SlotManager::WriteSlot(std::string slot, std::string contents) {
    std::filesystem::path path = PathOf(slot);
    std::error_code error;
    std::filesystem::create_directories(_folder, error);
    // The record stands before the co_await so that readers see the new contents at once. Saving
    // again after a deletion clears the mark, and the slot lives on.
    Pending& pending = _pending[slot];
    pending.newest = contents;
    pending.deleted = false;
    ++pending.writes;
    auto result = co_await base::DurableFile::Write(path, std::move(contents));
    Pending& after = _pending[slot];
    bool deleted = after.deleted;
    // Writes of one slot can overlap: with two under way, the first to end leaves the count at 1
    // and the record stays, so reads still answer from memory until the second ends.
    if (--after.writes == 0) {
        _pending.erase(slot);
        if (deleted) {
            std::filesystem::remove(path, error);
        }
    }
    // A write that failed for a slot deleted in the meantime is no error, since nothing was to
    // remain of it.
    if (!result && !deleted) {
        throw std::runtime_error(fmt::format("the save slot \"{}\" cannot be written: {}", slot, result.error));
    }
}

} // namespace script
