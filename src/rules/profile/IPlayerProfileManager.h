#pragma once

#include "base/Task.h"
#include "rules/Messages.h"

#include <optional>

namespace rules {

/// The only way the rules server reaches the stored profile.
class IPlayerProfileManager {
public:
    virtual ~IPlayerProfileManager() = default;
    /// Builds a new profile with every default from the catalogue, saves it and answers it.
    virtual base::Task<Profile> CreateProfile(const MetaConfig& config) = 0;
    /// The stored profile brought up to date, or none when there is no usable one.
    virtual base::Task<std::optional<Profile>> LoadAsync(const MetaConfig& config) = 0;
    /// Saves the whole profile; answers whether it reached the disk.
    virtual base::Task<bool> SaveAsync(const Profile& profile) = 0;
    virtual base::Task<bool> Drop() = 0;
};

} // namespace rules
