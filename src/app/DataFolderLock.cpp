#include "app/DataFolderLock.h"

#include "base/Log.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/file.h>
#include <unistd.h>

namespace app {

DataFolderLock::DataFolderLock(const std::filesystem::path& folder) {
    const std::filesystem::path file = folder / FileName;
    // Opened without truncating or writing: the lock itself is all it holds. A link in its place is not followed.
    _fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (_fd < 0) {
        // A folder that may not be written can still be locked through a lock file that is already there.
        _fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    }
    if (_fd < 0) {
        // Nor can any other run write there, so there is nothing to keep apart; the writes will say why they fail.
        base::log::Warning("[Startup] the data folder {} cannot be locked: {}", folder.string(), std::strerror(errno));
        return;
    }
    int locked = 0;
    do {
        locked = ::flock(_fd, LOCK_EX | LOCK_NB);
    } while (locked != 0 && errno == EINTR);
    if (locked != 0) {
        const int error = errno;
        ::close(_fd);
        if (error == EWOULDBLOCK) {
            throw DataFolderInUse("another run of the game is using the data folder " + folder.string() +
                                  "; only one game can run on a data folder at a time");
        }
        base::log::Warning("[Startup] the data folder {} cannot be locked: {}", folder.string(), std::strerror(error));
        _fd = -1;
    }
}

DataFolderLock::~DataFolderLock() {
    if (_fd >= 0) {
        ::close(_fd);
    }
}

} // namespace app
