#pragma once

#include "base/Listener.h"

#include <algorithm>
#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

namespace base {

/// A typed notification with subscriptions keyed by listener; a subscription ends with its listener or when the
/// listener disconnects. Slots run in the order they were connected; one connected during an emission first
/// runs at the next one, and one disconnected during an emission is not called after that. Main loop only.
template <typename... Args> class Signal {
public:
    using Slot = std::function<void(Args...)>;

    void Connect(const Listener& listener, Slot slot) {
        _slots.push_back(std::make_unique<Entry>(Entry{&listener, listener.Life(), std::move(slot)}));
    }

    /// Ends every subscription of the listener.
    void Disconnect(const Listener& listener) {
        for (auto& entry : _slots) {
            if (entry->listener == &listener) {
                entry->listener = nullptr;
            }
        }
        Compact();
    }

    /// A slot that throws stops the emission and the error reaches the emitter.
    void Emit(const Args&... args) {
        EmittingScope scope(*this);
        const std::size_t count = _slots.size();
        for (std::size_t i = 0; i < count; ++i) {
            // Entries stay in place while emitting (removal only marks them), so the pointer stays valid.
            Entry* entry = _slots[i].get();
            if (entry->listener && entry->life.expired()) {
                entry->listener = nullptr;
            }
            if (entry->listener) {
                entry->slot(args...);
            }
        }
    }

    /// Subscriptions whose listener is still alive.
    std::size_t Count() const {
        return static_cast<std::size_t>(std::count_if(
            _slots.begin(), _slots.end(), [](const auto& entry) { return entry->listener && !entry->life.expired(); }));
    }

private:
    struct Entry {
        const Listener* listener = nullptr;
        std::weak_ptr<const void> life;
        Slot slot;
    };

    struct EmittingScope {
        explicit EmittingScope(Signal& signal) : signal(signal) { ++signal._emitting; }
        ~EmittingScope() {
            --signal._emitting;
            signal.Compact();
        }
        Signal& signal;
    };

    void Compact() {
        if (_emitting == 0) {
            std::erase_if(_slots, [](const auto& entry) { return !entry->listener || entry->life.expired(); });
        }
    }

    std::vector<std::unique_ptr<Entry>> _slots;
    int _emitting = 0;
};

} // namespace base
