#pragma once

#include "rules/profile/IProfileMigration.h"

namespace rules {

/// Brings a loaded profile up to date step by step; each step looks at the data itself, as the profile carries no
/// version, and changes only what is missing or out of date.
class ProfileMigration final : public IProfileMigration {
public:
    bool Migrate(Profile& profile, const MetaConfig& config) override;

private:
    static bool MigrateStoryStates(Profile& profile, const MetaConfig& config);
    static bool MigrateStoryProgress(Profile& profile, const MetaConfig& config);
    static bool AddNewEpisodeIfAllWasCompletedPreviously(Profile& profile, const MetaConfig& config);
    static bool AddDefaultSkinsForCharacters(Profile& profile, const MetaConfig& config);
    static bool MigrateKeyDecisions(Profile& profile, const MetaConfig& config);
    static bool InitializeProfileInfo(Profile& profile);
    static bool MigratePersonalities(Profile& profile, const MetaConfig& config);
    static bool RemoveDeprecatedPersonalities(Profile& profile, const MetaConfig& config);
    static bool MigratePersonalityChangeTransactions(Profile& profile, const MetaConfig& config);
    static bool MigrateDailyRewardInfo(Profile& profile);
    static bool AddEntriesOfNewStories(Profile& profile, const MetaConfig& config);
};

} // namespace rules
