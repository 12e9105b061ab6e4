/*
 * Maps the rules' batch operations onto single-key calls of the cloud save, awaited one after
 * another.
 */
#include "core/backend/CloudSaveStore.h"

#include <stdexcept>

namespace core {

base::Task<> CloudSaveStore::ForceSaveAsync(std::map<std::string, std::string> values) {
    // Keys go in sorted order, and values saved before a failure are not rolled back.
    for (auto& [key, value] : values) {
        co_await _cloud->Save(key, std::move(value));
    }
}

base::Task<std::map<std::string, std::string>> CloudSaveStore::LoadAsync(std::set<std::string> keys) {
    std::map<std::string, std::string> found;
    for (const std::string& key : keys) {
        // A key without a stored value is left out of the answer.
        if (auto value = co_await _cloud->Load(key)) {
            found.emplace(key, std::move(*value));
        }
    }
    co_return found;
}

base::Task<> CloudSaveStore::ForceDeleteAsync(std::string key) {
    throw std::logic_error("the cloud save cannot remove \"" + key + "\"");
    // Never reached, but it makes this a coroutine, so the error fails the task instead of leaving
    // the call directly.
    co_return;
}

} // namespace core
