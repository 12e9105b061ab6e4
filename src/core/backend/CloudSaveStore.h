#pragma once

#include "base/Container.h"
#include "platform/backend/ICloudSave.h"
#include "rules/profile/ICloudSaveStore.h"

#include <memory>

namespace core {

/// The rules' cloud key-value store over the backend's cloud save.
class CloudSaveStore final : public rules::ICloudSaveStore {
public:
    using Inject = base::Deps<backend::ICloudSave>;

    explicit CloudSaveStore(std::shared_ptr<backend::ICloudSave> cloud) : _cloud(std::move(cloud)) {}

    /// Saves each value in turn; fails with the first value that could not be stored.
    base::Task<> ForceSaveAsync(std::map<std::string, std::string> values) override;
    base::Task<std::map<std::string, std::string>> LoadAsync(std::set<std::string> keys) override;
    /// The backend's cloud save cannot remove a key: fails with std::logic_error.
    base::Task<> ForceDeleteAsync(std::string key) override;

private:
    std::shared_ptr<backend::ICloudSave> _cloud;
};

} // namespace core
