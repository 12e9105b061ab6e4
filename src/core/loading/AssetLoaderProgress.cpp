/*
 * Keeps the last reported status and derives a fraction from it; only a positive total is divided
 * by, so 50 of 200 bytes gives 0.25.
 */
#include "core/loading/AssetLoaderProgress.h"

namespace core {

void AssetLoaderProgress::Report(std::int64_t totalBytes, std::int64_t downloadedBytes, bool isDone) {
    _totalBytes = totalBytes;
    _downloadedBytes = downloadedBytes;
    _isDone = isDone;
}

float AssetLoaderProgress::ProgressPercent() const {
    if (_totalBytes > 0) {
        return static_cast<float>(_downloadedBytes) / static_cast<float>(_totalBytes);
    }
    return _isDone ? 1.0F : 0.0F;
}

} // namespace core
