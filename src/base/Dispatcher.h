#pragma once

#include "base/Awaitables.h"
#include "base/Dispatchable.h"
#include "base/EventInfo.h"
#include "base/LifetimeBound.h"
#include "base/Listener.h"
#include "base/Pool.h"
#include "base/Task.h"

#include <concepts>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace base {

namespace detail {

/// The untyped part of every bus: its name, its event types and their subscriptions.
class DispatcherCore {
public:
    DispatcherCore(std::string name, const std::vector<EventInfo>& infos);

    const std::string& Name() const noexcept { return _name; }
    /// The subscriptions of a type of this bus; a missing-key error (std::out_of_range) for any other type.
    Dispatchable& Subscriptions(std::type_index type, const char* operation);
    void UnsubscribeEverywhere(const Listener& listener);

private:
    std::string _name;
    std::unordered_map<std::type_index, Dispatchable> _meta;
};

} // namespace detail

/// A named event bus for the family of events that implement T: senders borrow a pooled event, fill it and
/// dispatch it; handlers run from the newest subscription to the oldest; the event is reset and pooled again once
/// every handler, the asynchronous ones included, is done.
///
/// The owner lists the family's event classes at construction: `Dispatcher<IShopEvent> bus("ShopDispatcher",
/// EventTypes<ShopClosed, ShopItemClicked>{})`. Subscribing and dispatching happen on the main loop; only the pool
/// may be used from other threads.
template <std::derived_from<IDispatchableEvent> T> class Dispatcher : public LifetimeBound {
public:
    template <typename... E>
    Dispatcher(std::string name, EventTypes<E...>)
        : Dispatcher(std::move(name), std::vector<EventInfo>{EventInfo::Of<E>()...}) {
        static_assert((std::derived_from<E, T> && ...), "every event type of a bus implements its family interface");
    }

    /// A reset object of the type, or none when the bus does not carry that type.
    template <std::derived_from<IDispatchableEvent> E> E* Get() { return _pool.template Get<E>(); }

    /// Dispatches the object; the sender must not touch it afterwards. Every synchronous handler, and each
    /// asynchronous one up to its first wait, has run when this returns. The task fails with the first failure of
    /// an asynchronous handler's task, and the object then stays out of the pool.
    template <std::derived_from<IDispatchableEvent> E> Task<> Invoke(E* metaEvent) {
        Dispatchable& subscriptions = _core.Subscriptions(typeid(E), "Invoke");
        std::vector<Task<>> pending = subscriptions.Call(*metaEvent);
        if (!pending.empty()) {
            co_await WhenAll(std::move(pending));
        }
        _pool.template Free<E>(metaEvent);
    }

    /// Subscribes a handler taking E&: a DispatchableAction (returning nothing) or a DispatchableAsyncAction
    /// (returning Task<>).
    template <std::derived_from<IDispatchableEvent> E, typename Handler>
    void Subscribe(const Listener& listener, Handler handler) {
        Dispatchable& subscriptions = _core.Subscriptions(typeid(E), "Subscribe");
        using Result = std::invoke_result_t<Handler&, E&>;
        if constexpr (std::is_same_v<Result, Task<>>) {
            subscriptions.Add(
                listener, Dispatchable::AsyncHandler([handler = std::move(handler)](IDispatchableEvent& event) mutable {
                    return handler(static_cast<E&>(event));
                }));
        } else {
            static_assert(std::is_void_v<Result>, "a handler returns nothing or Task<>");
            subscriptions.Add(
                listener, Dispatchable::SyncHandler([handler = std::move(handler)](IDispatchableEvent& event) mutable {
                    handler(static_cast<E&>(event));
                }));
        }
    }

    /// Removes every subscription of the listener to this one type.
    template <std::derived_from<IDispatchableEvent> E> void UnsubscribeListener(const Listener& listener) {
        _core.Subscriptions(typeid(E), "UnsubscribeListener").Remove(&listener);
    }
    /// Removes every subscription of the listener to every type of the bus.
    void UnsubscribeListener(const Listener& listener) { _core.UnsubscribeEverywhere(listener); }

    const std::string& Name() const noexcept { return _core.Name(); }

private:
    Dispatcher(std::string name, std::vector<EventInfo> infos) : _core(name, infos), _pool(std::move(name), infos) {}

    detail::DispatcherCore _core;
    Pool<T> _pool;
};

} // namespace base
