#pragma once

#include "core/loading/AssetLoaderProgress.h"
#include "platform/scene/Component.h"
#include "platform/scene/Label.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace core {

/// Shows a download under way on the loading screen: megabytes so far of the total, and a percentage.
class AssetLoaderProgressView : public scene::Component {
    Q_OBJECT
    Q_PROPERTY(scene::Label* assetLoadingStatusText MEMBER _assetLoadingStatusText REQUIRED)
    Q_PROPERTY(scene::Label* assetLoadingPercentText MEMBER _assetLoadingPercentText)

public:
    using PercentFunction = std::function<std::int32_t()>;

    using Component::Component;

    void Init(std::shared_ptr<const AssetLoaderProgress> progress);
    void SetProgressFunc(PercentFunction percent);

    /// Whole megabytes (10⁶ bytes), truncated toward zero.
    static std::int64_t ByteToMegabyte(std::int64_t bytes) { return bytes / 1'000'000; }

protected:
    void OnEnabled() override;
    void OnFrame(Seconds deltaTime) override;
    /// It shows what the loads report, and they report in frames of their own, so it keeps no frame coming.
    bool HasFrameWork() const override { return false; }

private:
    bool DownloadRunning() const;

    scene::Label* _assetLoadingStatusText = nullptr;
    scene::Label* _assetLoadingPercentText = nullptr;
    std::shared_ptr<const AssetLoaderProgress> _remoteAssetsProgress;
    PercentFunction _getLoadingProgressPercent;
};

} // namespace core
