#pragma once

#include "rules/profile/IPlayerProfileManager.h"

namespace rules {

class IProfileMigration;
class IProfileMode;
class IProfileStorage;
class ITimeProvider;
class ITermTranslator;

/// Loads and migrates the stored profile, or creates a new one from the catalogue with every default in place, and
/// saves it whole whenever the rules change it. It keeps no profile of its own.
class LocalProfileManager final : public IPlayerProfileManager {
public:
    LocalProfileManager(IProfileMigration& migration, IProfileMode& mode, IProfileStorage& storage,
                        ITimeProvider& timeProvider, const ITermTranslator& terms)
        : _profileMigration(migration), _profileMode(mode), _localProfileStorage(storage), _timeProvider(timeProvider),
          _terms(terms) {}

    base::Task<Profile> CreateProfile(const MetaConfig& config) override;
    base::Task<std::optional<Profile>> LoadAsync(const MetaConfig& config) override;
    base::Task<bool> SaveAsync(const Profile& profile) override;
    base::Task<bool> Drop() override;

    /// The new profile before its first save: steps that run without any wait.
    Profile BuildProfile(const MetaConfig& config) const;

private:
    IProfileMigration& _profileMigration;
    IProfileMode& _profileMode;
    IProfileStorage& _localProfileStorage;
    ITimeProvider& _timeProvider;
    const ITermTranslator& _terms;
};

} // namespace rules
