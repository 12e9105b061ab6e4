#pragma once

#include "base/IDispatchableEvent.h"
#include "base/Listener.h"
#include "base/Task.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace base {

/// A handler that is done when it returns.
template <typename E> using DispatchableAction = std::function<void(E& eventInfo)>;
/// A handler that is done when its task ends; it may use the event until then.
template <typename E> using DispatchableAsyncAction = std::function<Task<>(E& eventInfo)>;

/// The subscriptions of one event type, oldest first, and the walk that calls them newest first.
class Dispatchable {
public:
    using SyncHandler = DispatchableAction<IDispatchableEvent>;
    using AsyncHandler = DispatchableAsyncAction<IDispatchableEvent>;

    /// Names one added handler, as handlers themselves cannot be compared.
    using HandlerKey = std::uint64_t;

    explicit Dispatchable(std::string typeName) : _typeName(std::move(typeName)) {}

    /// Subscriptions not yet removed (those of dead listeners included until a dispatch drops them).
    std::size_t Count() const;
    /// No duplicate check: the same pair added twice is two subscriptions.
    HandlerKey Add(const Listener& listener, SyncHandler handler);
    HandlerKey Add(const Listener& listener, AsyncHandler handler);
    /// Removes the subscriptions of the listener with the handler; with no listener those of any listener, with no
    /// handler those with any handler.
    void Remove(const Listener* listener, std::optional<HandlerKey> handler = std::nullopt);
    void RemoveAt(std::size_t position);

    /// Calls the handlers from the newest subscription to the oldest, over the subscriptions that existed when the
    /// walk began, and answers the tasks of the asynchronous ones. A dead listener's subscription is dropped
    /// without a call; a handler that throws is logged and skipped. Handlers may subscribe and unsubscribe while
    /// it runs: removal only marks an entry until the walk ends, so no remaining handler is skipped or repeated.
    std::vector<Task<>> Call(IDispatchableEvent& event);

private:
    struct Entry {
        const Listener* listener;
        std::weak_ptr<const void> life;
        HandlerKey key;
        SyncHandler sync;
        AsyncHandler async;
    };

    void Compact();

    std::string _typeName;
    std::vector<std::unique_ptr<Entry>> _entries;
    int _walking = 0;
    HandlerKey _lastKey = 0;
};

} // namespace base
