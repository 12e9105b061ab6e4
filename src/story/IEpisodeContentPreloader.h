#pragma once

#include "base/Task.h"
#include "model/proto/config/config.pm.h"

#include <string>

namespace core {
class AssetLoaderProgress;
}

namespace story {

/// Loads an episode's content by label ("<episode id>Init" before its first line, "<episode id>" for the rest) and
/// keeps it loaded for the rest of the run.
class IEpisodeContentPreloader {
public:
    virtual ~IEpisodeContentPreloader() = default;

    /// Loads every asset under the label, mirroring its download into `progress` when given; fails when the load
    /// fails, also when no asset carries the label.
    virtual base::Task<> PreloadEpisodeAssets(std::string episodeId, core::AssetLoaderProgress* progress) = 0;
    /// Preloads the content of the episode after `episodeId` in the first story that lists it; nothing after a
    /// story's last episode.
    virtual base::Task<> PreloadNextEpisodeAssets(std::string episodeId,
                                                  const protomodel::config::MetaConfig& config) = 0;
};

} // namespace story
