/*
 * Maps each event type of a bus to its own subscriptions. The map is filled in the constructor and
 * gains or loses no types later, so a reference from Subscriptions stays valid as long as the map.
 */
#include "base/Dispatcher.h"

#include "base/Log.h"

namespace base::detail {

DispatcherCore::DispatcherCore(std::string name, const std::vector<EventInfo>& infos) : _name(std::move(name)) {
    if (_name.empty()) {
        throw std::invalid_argument("Name cannot be empty");
    }
    for (const EventInfo& info : infos) {
        if (_meta.contains(info.type)) {
            log::Warning("Duplicate key registration for {}", info.name);
            continue;
        }
        _meta.emplace(info.type, Dispatchable(info.name));
    }
}

Dispatchable& DispatcherCore::Subscriptions(std::type_index type, const char* operation) {
    auto found = _meta.find(type);
    if (found == _meta.end()) {
        throw std::out_of_range(
            fmt::format("{}: the bus {} carries no event type {}", operation, _name, TypeName(type)));
    }
    return found->second;
}

// Passing no key removes all the listener's handlers; types it never subscribed to stay unchanged.
void DispatcherCore::UnsubscribeEverywhere(const Listener& listener) {
    for (auto& [type, subscriptions] : _meta) {
        subscriptions.Remove(&listener);
    }
}

} // namespace base::detail
