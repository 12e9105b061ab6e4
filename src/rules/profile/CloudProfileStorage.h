#pragma once

#include "rules/profile/IProfileStorage.h"
#include "rules/profile/SaveTurns.h"

#include <string_view>

namespace rules {

class ICloudSaveStore;

/// Keeps the profile as JSON under one key of the cloud-save store; one save or load at a time.
class CloudProfileStorage final : public IProfileStorage {
public:
    static constexpr std::string_view ProfileKey = "profileKey";

    explicit CloudProfileStorage(ICloudSaveStore& store) : _store(store) {}

    base::Task<bool> SaveAsync(const Profile& profile) override;
    base::Task<std::optional<Profile>> LoadAsync() override;
    /// A failure of the deletion fails the task.
    base::Task<bool> Drop() override;

private:
    ICloudSaveStore& _store;
    SaveTurns _turns;
};

} // namespace rules
