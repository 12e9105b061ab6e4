#pragma once

#include "model/proto/config/config.pm.h"
#include "model/proto/player/profile.pm.h"

#include <memory>
#include <string>

namespace core {
class IAssetProvider;
}
namespace rules {
class IServer;
}

namespace story {

/// The in-story display of the main character's personality values, which the story canvas hosts.
class IPersonalitiesWidget {
public:
    virtual ~IPersonalitiesWidget() = default;

    virtual void Init(const protomodel::player::Profile& profile, const protomodel::config::MetaConfig& config,
                      const std::string& storyId, const std::string& characterId,
                      std::shared_ptr<core::IAssetProvider> assetProvider, std::shared_ptr<rules::IServer> server) = 0;
    /// Stops listening to the profile.
    virtual void Dispose() = 0;
};

} // namespace story
