#pragma once

#include "base/Task.h"

#include <optional>
#include <string>

namespace backend {

/// The backend's key-value store for the player's data.
class ICloudSave {
public:
    virtual ~ICloudSave() = default;
    /// Fails with BackendError when the value could not be stored.
    virtual base::Task<> Save(std::string key, std::string value) = 0;
    /// No value for a key that was never saved.
    virtual base::Task<std::optional<std::string>> Load(std::string key) = 0;
};

} // namespace backend
