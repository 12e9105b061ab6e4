#pragma once

#include "base/EventInfo.h"
#include "base/IDispatchableEvent.h"

#include <concepts>
#include <memory>
#include <mutex>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace base {

namespace detail {

/// The untyped part of a bus's pool; borrowing and returning are safe from any thread.
class PoolCore {
public:
    PoolCore(std::string name, const std::vector<EventInfo>& infos);
    PoolCore(const PoolCore&) = delete;
    PoolCore& operator=(const PoolCore&) = delete;
    ~PoolCore();

    /// A ready, reset object of the type, made new when none is free; none for a type the pool does not know.
    IDispatchableEvent* Get(std::type_index type);
    /// Resets a borrowed object and puts it back on its type's stack; anything else is ignored.
    void Free(std::type_index type, IDispatchableEvent* event);

    const std::string& Name() const noexcept { return _name; }

private:
    struct Stack {
        IDispatchableEvent* (*create)();
        std::vector<IDispatchableEvent*> free;
    };

    /// A stack holding the type's prewarmed objects.
    Stack CreateStack(const EventInfo& info);
    IDispatchableEvent* Create(Stack& stack);

    std::string _name;
    std::mutex _lock;
    std::unordered_map<std::type_index, Stack> _ready;
    std::vector<IDispatchableEvent*> _busy;
    std::vector<std::unique_ptr<IDispatchableEvent>> _owned;
};

} // namespace detail

/// The reusable event objects of one bus, a stack per event type (the last freed is reused first). Only the bus
/// uses it.
template <typename T> class Pool : public detail::PoolCore {
public:
    using detail::PoolCore::PoolCore;

    template <std::derived_from<IDispatchableEvent> E> E* Get() {
        return static_cast<E*>(detail::PoolCore::Get(typeid(E)));
    }
    template <std::derived_from<IDispatchableEvent> E> void Free(E* event) { detail::PoolCore::Free(typeid(E), event); }
};

} // namespace base
