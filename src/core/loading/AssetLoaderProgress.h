#pragma once

#include "platform/assets/DownloadStatus.h"

#include <cstdint>

namespace core {

/// The shared download progress of story content: the last status the asset system reported, shown by the
/// loading screen.
class AssetLoaderProgress {
public:
    /// Keeps the status; the episode preloader reports once per frame while its load runs.
    void Report(const assets::DownloadStatus& status) {
        Report(status.totalBytes, status.downloadedBytes, status.isDone);
    }
    void Report(std::int64_t totalBytes, std::int64_t downloadedBytes, bool isDone);

    std::int64_t BytesToDownload() const { return _totalBytes; }
    std::int64_t LoadedBytes() const { return _downloadedBytes; }
    /// Downloaded over total, 0 to 1; without a total, 1 once done, else 0.
    float ProgressPercent() const;

private:
    std::int64_t _totalBytes = 0;
    std::int64_t _downloadedBytes = 0;
    bool _isDone = false;
};

} // namespace core
