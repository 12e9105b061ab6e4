#pragma once

#include <cstdint>

namespace assets {

/// How far a load has read its files: real bytes, counted as they are read.
struct DownloadStatus {
    std::int64_t totalBytes = 0;
    std::int64_t downloadedBytes = 0;
    bool isDone = false;

    bool operator==(const DownloadStatus&) const = default;
};

} // namespace assets
