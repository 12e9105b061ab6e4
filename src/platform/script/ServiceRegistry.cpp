/*
 * Keeps one entry for each service type and takes the services through creation, initialisation,
 * reset and destruction. Registration stores only a factory; Start sorts the entries and fills in
 * the service pointers that Find, Reset and Destroy work on afterwards.
 */
#include "platform/script/ServiceRegistry.h"

#include <algorithm>

namespace script {

void ServiceRegistry::Add(std::type_index type, int priority, Factory factory) {
    // Registering a type again replaces its earlier entry and puts it last, so it also loses its
    // place among equal priorities.
    std::erase_if(_entries, [&](const Entry& entry) { return entry.type == type; });
    _entries.push_back({type, priority, std::move(factory), nullptr});
}

IEngineService* ServiceRegistry::Find(std::type_index type) const {
    for (const Entry& entry : _entries) {
        if (entry.type == type) {
            return entry.service.get();
        }
    }
    return nullptr;
}

base::Task<> ServiceRegistry::Start(Engine& engine) {
    std::stable_sort(_entries.begin(), _entries.end(),
                     [](const Entry& a, const Entry& b) { return a.priority < b.priority; });
    // All services are created before the first one initialises, so an initialisation can already
    // find a service of a later priority, though not yet an initialised one.
    for (Entry& entry : _entries) {
        entry.service = entry.factory();
    }
    for (Entry& entry : _entries) {
        co_await entry.service->InitializeServiceAsync(engine);
    }
}

void ServiceRegistry::Reset() {
    for (Entry& entry : _entries) {
        if (entry.service) {
            entry.service->ResetService();
        }
    }
}

void ServiceRegistry::Destroy() {
    for (auto entry = _entries.rbegin(); entry != _entries.rend(); ++entry) {
        if (entry->service) {
            entry->service->DestroyService();
            entry->service.reset();
        }
    }
}

} // namespace script
