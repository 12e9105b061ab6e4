/*
 * Keeps subscriptions in the order they were added and marks a removed one by setting its listener
 * to null. Compact erases marked entries, but only while no walk is running, so handlers that
 * unsubscribe or dispatch again during Call leave the indexes of the outer walk intact.
 */
#include "base/Dispatchable.h"

#include "base/Log.h"

#include <algorithm>

namespace base {

std::size_t Dispatchable::Count() const {
    return static_cast<std::size_t>(
        std::count_if(_entries.begin(), _entries.end(), [](const auto& entry) { return entry->listener != nullptr; }));
}

Dispatchable::HandlerKey Dispatchable::Add(const Listener& listener, SyncHandler handler) {
    // The empty last slot makes Call take the synchronous branch. Keys start at 1 and are shared
    // by both overloads.
    _entries.push_back(
        std::make_unique<Entry>(Entry{&listener, listener.Life(), ++_lastKey, std::move(handler), nullptr}));
    return _lastKey;
}

Dispatchable::HandlerKey Dispatchable::Add(const Listener& listener, AsyncHandler handler) {
    _entries.push_back(
        std::make_unique<Entry>(Entry{&listener, listener.Life(), ++_lastKey, nullptr, std::move(handler)}));
    return _lastKey;
}

void Dispatchable::Remove(const Listener* listener, std::optional<HandlerKey> handler) {
    for (auto entry = _entries.rbegin(); entry != _entries.rend(); ++entry) {
        const bool listenerMatches = listener == nullptr || (*entry)->listener == listener;
        const bool handlerMatches = !handler || (*entry)->key == *handler;
        if ((*entry)->listener != nullptr && listenerMatches && handlerMatches) {
            (*entry)->listener = nullptr;
        }
    }
    Compact();
}

// The position counts from the oldest entry, marked ones included; one past the end is ignored.
void Dispatchable::RemoveAt(std::size_t position) {
    if (position < _entries.size()) {
        _entries[position]->listener = nullptr;
        Compact();
    }
}

std::vector<Task<>> Dispatchable::Call(IDispatchableEvent& event) {
    std::vector<Task<>> pending;
    // A count, not a flag: a handler that dispatches the same type raises it to 2, and the inner
    // walk's end leaves 1, so only the outermost walk compacts.
    struct WalkScope {
        explicit WalkScope(Dispatchable& owner) : owner(owner) { ++owner._walking; }
        ~WalkScope() {
            --owner._walking;
            owner.Compact();
        }
        Dispatchable& owner;
    } scope(*this);

    // The size is read once: with three entries the walk visits 2, 1, 0, and one appended
    // meanwhile at 3 waits for the next dispatch.
    for (std::size_t i = _entries.size(); i-- > 0;) {
        // Entries neither move nor die during the walk, so this pointer outlives the handler's call.
        Entry* entry = _entries[i].get();
        if (!entry->listener) {
            continue;
        }
        if (entry->life.expired()) {
            entry->listener = nullptr;
            continue;
        }
        // Catches only what is thrown before a handler returns; a failure carried by a returned
        // task reaches whoever awaits it.
        try {
            if (entry->async) {
                pending.push_back(entry->async(event));
            } else {
                entry->sync(event);
            }
        } catch (const std::exception& error) {
            log::Error("A handler of {} failed: {}", _typeName, error.what());
        } catch (...) {
            log::Error("A handler of {} failed with an unknown error", _typeName);
        }
    }
    return pending;
}

void Dispatchable::Compact() {
    if (_walking == 0) {
        std::erase_if(_entries, [](const auto& entry) { return entry->listener == nullptr; });
    }
}

} // namespace base
