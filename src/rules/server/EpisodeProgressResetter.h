#pragma once

#include "rules/server/IEpisodeProgressResetter.h"

namespace rules {

/// Resets progress, key decisions, available episodes and personality changes of a range of a story's episodes,
/// logging every mismatch between profile and catalogue. Reputation, reward and purchase flags, hints, skins and
/// currencies are not rolled back.
class EpisodeProgressResetter final : public IEpisodeProgressResetter {
public:
    void ResetProgressToEpisode(const std::string& resetToEpisodeId, const std::string& resetFromEpisodeId,
                                const std::string& storyId, Profile& profile, const MetaConfig& config) override;
};

} // namespace rules
