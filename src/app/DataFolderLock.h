#pragma once

#include <filesystem>
#include <stdexcept>

namespace app {

/// Refused: another run of the game holds the data folder.
class DataFolderInUse : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Holds a data folder for one run of the game, so that two runs never write over each other's saves.
///
/// The hold is a lock on the file "matinee.lock" in the folder, which the system lets go when the process ends in
/// any way, a kill included; so a lock is never left behind. Taking a folder that another run holds changes
/// nothing in it.
class DataFolderLock {
public:
    static constexpr const char* FileName = "matinee.lock";

    /// Throws DataFolderInUse when another run holds the folder. A folder that cannot be locked at all, as one
    /// that may not be written, is only logged.
    explicit DataFolderLock(const std::filesystem::path& folder);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

private:
    int _fd = -1;
};

} // namespace app
