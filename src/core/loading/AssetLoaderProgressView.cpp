/*
 * Shows a shared progress object in a status label and an optional percentage label. OnEnabled
 * decides which labels are visible, and OnFrame rewrites their texts. Init and SetProgressFunc
 * supply two independent sources for the percentage, and either may be absent.
 */
#include "core/loading/AssetLoaderProgressView.h"

#include <cmath>

namespace core {
namespace {

/// Below this share a download still counts as running.
constexpr float RunningBelow = 0.99F;

QString Percent(std::int64_t value) {
    return QStringLiteral("%1%").arg(value);
}

} // namespace

void AssetLoaderProgressView::Init(std::shared_ptr<const AssetLoaderProgress> progress) {
    _remoteAssetsProgress = std::move(progress);
}

void AssetLoaderProgressView::SetProgressFunc(PercentFunction percent) {
    _getLoadingProgressPercent = std::move(percent);
}

// A total of zero, as before the first report, counts as no download, so the status label stays
// off until a size is known.
bool AssetLoaderProgressView::DownloadRunning() const {
    return _remoteAssetsProgress != nullptr && _remoteAssetsProgress->BytesToDownload() > 0 &&
           _remoteAssetsProgress->ProgressPercent() < RunningBelow;
}

void AssetLoaderProgressView::OnEnabled() {
    _assetLoadingStatusText->SetActive(DownloadRunning());
    if (_assetLoadingPercentText != nullptr) {
        _assetLoadingPercentText->SetActive(static_cast<bool>(_getLoadingProgressPercent));
    }
}

void AssetLoaderProgressView::OnFrame(Seconds /*deltaTime*/) {
    if (_remoteAssetsProgress != nullptr) {
        // The total may become known only after the label was enabled, so visibility is checked
        // again here; this method never switches the label off.
        if (!_assetLoadingStatusText->IsActive() && DownloadRunning()) {
            _assetLoadingStatusText->SetActive(true);
        }
        _assetLoadingStatusText->SetText(QStringLiteral("%1MB/%2MB")
                                             .arg(ByteToMegabyte(_remoteAssetsProgress->LoadedBytes()))
                                             .arg(ByteToMegabyte(_remoteAssetsProgress->BytesToDownload())));
        if (_assetLoadingPercentText != nullptr) {
            // The default rounding mode sends halves to the even neighbour.
            const auto nearest =
                static_cast<std::int64_t>(std::nearbyint(_remoteAssetsProgress->ProgressPercent() * 100.0F));
            _assetLoadingPercentText->SetText(Percent(nearest));
        }
    }
    // Runs after the block above so that a supplied function has the last word: at 0.996 the
    // rounding there writes 100%, while the truncating function from LoadingView gives 99%.
    if (_getLoadingProgressPercent && _assetLoadingPercentText != nullptr) {
        _assetLoadingPercentText->SetText(Percent(_getLoadingProgressPercent()));
    }
}

} // namespace core
