#pragma once

#include "base/Task.h"
#include "rules/Messages.h"

#include <optional>

namespace rules {

/// Where the whole profile is kept between runs.
class IProfileStorage {
public:
    virtual ~IProfileStorage() = default;
    /// Writes the profile as it is when this save's turn comes; the profile must outlive the save. Never fails.
    virtual base::Task<bool> SaveAsync(const Profile& profile) = 0;
    /// The stored profile, or none when there is no usable one. Never fails.
    virtual base::Task<std::optional<Profile>> LoadAsync() = 0;
    virtual base::Task<bool> Drop() = 0;
};

} // namespace rules
