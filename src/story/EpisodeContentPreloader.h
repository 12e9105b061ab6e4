#pragma once

#include "base/Container.h"
#include "base/LifetimeBound.h"
#include "story/IEpisodeContentPreloader.h"

#include <memory>

namespace assets {
class AssetSystem;
class LoadOperation;
} // namespace assets

namespace core {
class IAnalyticsService;
}

namespace story {

/// Loads episode content by label through the asset system and reports each preload to analytics.
class EpisodeContentPreloader final : public IEpisodeContentPreloader, public base::LifetimeBound {
public:
    using Inject = base::Deps<core::IAnalyticsService, assets::AssetSystem>;

    EpisodeContentPreloader(std::shared_ptr<core::IAnalyticsService> analyticsService,
                            std::shared_ptr<assets::AssetSystem> assets);

    base::Task<> PreloadEpisodeAssets(std::string episodeId, core::AssetLoaderProgress* progress) override;
    base::Task<> PreloadNextEpisodeAssets(std::string episodeId, const protomodel::config::MetaConfig& config) override;

private:
    /// Copies the load's download status into `progress` once a frame until the load is done.
    base::Task<> ReportProgress(assets::LoadOperation operation, core::AssetLoaderProgress* progress);

    std::shared_ptr<core::IAnalyticsService> _analyticsService;
    std::shared_ptr<assets::AssetSystem> _assets;
};

} // namespace story
