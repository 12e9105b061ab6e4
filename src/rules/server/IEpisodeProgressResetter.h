#pragma once

#include "rules/Messages.h"

#include <string>

namespace rules {

/// Rolls a story back so that an episode can be played again as if for the first time.
class IEpisodeProgressResetter {
public:
    virtual ~IEpisodeProgressResetter() = default;
    /// Undoes every episode from resetFrom back to resetTo, both included; changes the profile at once.
    virtual void ResetProgressToEpisode(const std::string& resetToEpisodeId, const std::string& resetFromEpisodeId,
                                        const std::string& storyId, Profile& profile, const MetaConfig& config) = 0;
};

} // namespace rules
