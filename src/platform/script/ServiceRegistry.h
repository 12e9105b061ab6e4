#pragma once

#include "platform/script/IEngineService.h"

#include <functional>
#include <memory>
#include <typeindex>
#include <vector>

namespace script {

/// The game's engine services by type: registered before the engine starts, created and initialised by
/// priority (lowest first, equal priorities in the order registered) when it starts.
class ServiceRegistry {
public:
    using Factory = std::function<std::unique_ptr<IEngineService>()>;

    template <typename T> void Register(int priority, std::function<std::unique_ptr<T>()> factory) {
        Add(typeid(T), priority,
            [factory = std::move(factory)]() -> std::unique_ptr<IEngineService> { return factory(); });
    }
    template <typename T> void Register(int priority) {
        Register<T>(priority, [] { return std::make_unique<T>(); });
    }

    /// None before the engine started or for a type never registered.
    template <typename T> T* Get() const { return static_cast<T*>(Find(typeid(T))); }

    /// Creates every service and runs their initialisation in order.
    base::Task<> Start(Engine& engine);
    void Reset();
    void Destroy();

private:
    struct Entry {
        std::type_index type;
        int priority;
        Factory factory;
        std::unique_ptr<IEngineService> service;
    };

    void Add(std::type_index type, int priority, Factory factory);
    IEngineService* Find(std::type_index type) const;

    std::vector<Entry> _entries;
};

} // namespace script
