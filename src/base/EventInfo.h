#pragma once

#include "base/IDispatchableEvent.h"
#include "base/TypeName.h"

#include <concepts>
#include <string>
#include <type_traits>
#include <typeindex>

namespace base {

/// A concrete event class that a bus can pool: dispatchable and made without arguments.
template <typename E>
concept EventType = std::derived_from<E, IDispatchableEvent> && !std::is_abstract_v<E> && std::default_initializable<E>;

/// An event class as a bus learns it: its type, how many objects to make up front, and how to make one.
struct EventInfo {
    std::type_index type;
    int prewarmCount;
    IDispatchableEvent* (*create)();
    std::string name;

    template <EventType E> static EventInfo Of() {
        int count = 1;
        if constexpr (requires { E::PrewarmCount; }) {
            count = E::PrewarmCount < 1 ? 1 : E::PrewarmCount;
        }
        return {typeid(E), count, []() -> IDispatchableEvent* { return new E(); }, TypeName<E>()};
    }

    /// Two infos are equal when their type and count are.
    bool operator==(const EventInfo& other) const noexcept {
        return type == other.type && prewarmCount == other.prewarmCount;
    }
};

/// The event classes of a bus's family, given to its constructor.
template <typename... E> struct EventTypes {};

} // namespace base
