#pragma once

#include "base/Task.h"

#include <map>
#include <set>
#include <string>

namespace rules {

/// The backend's cloud-save key-value store.
class ICloudSaveStore {
public:
    virtual ~ICloudSaveStore() = default;
    virtual base::Task<> ForceSaveAsync(std::map<std::string, std::string> values) = 0;
    /// The values of those keys that the store holds.
    virtual base::Task<std::map<std::string, std::string>> LoadAsync(std::set<std::string> keys) = 0;
    virtual base::Task<> ForceDeleteAsync(std::string key) = 0;
};

} // namespace rules
