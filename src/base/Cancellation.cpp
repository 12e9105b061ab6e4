/*
 * Keeps the shared state behind sources, tokens and registrations. Sources and tokens own that
 * state, while a registration refers to it weakly and removes its callback by id. Cancelling sets
 * a flag once and then drains the callbacks on the caller's stack, so they have run when Cancel()
 * returns. Linked sources are built from the same parts: each is a callback on its parent's token.
 */
#include "base/Cancellation.h"

#include "base/Log.h"
#include "base/OperationCancelled.h"

#include <map>
#include <utility>

namespace base {

namespace detail {

struct CancellationState {
    bool cancelled = false;
    // Ids start at 1, which leaves 0 for a registration that holds nothing.
    std::uint64_t nextId = 1;
    // Ordered by id, so callbacks run in the order they were registered.
    std::map<std::uint64_t, std::function<void()>> callbacks;

    void Cancel() {
        if (cancelled) {
            return;
        }
        // Set before the callbacks run: a nested Cancel() returns at once, and a callback
        // registered meanwhile is called directly instead of joining the map.
        cancelled = true;
        // One at a time from the live map: a callback may resume code that drops other registrations, and a
        // dropped one must not run.
        while (!callbacks.empty()) {
            auto first = callbacks.begin();
            // Taken out before the call, so a callback may reset its own registration. With 1, 2
            // and 3 registered, if 1 resets 3, only 2 runs after it.
            auto callback = std::move(first->second);
            callbacks.erase(first);
            try {
                callback();
            } catch (const std::exception& error) {
                log::Error("A cancellation callback failed: {}", error.what());
            }
        }
    }
};

} // namespace detail

CancellationRegistration::CancellationRegistration(CancellationRegistration&& other) noexcept
    : _state(std::move(other._state)), _id(std::exchange(other._id, 0)) {}

CancellationRegistration& CancellationRegistration::operator=(CancellationRegistration&& other) noexcept {
    if (this != &other) {
        // Drops the old callback first; once the id is overwritten nothing could remove it.
        Reset();
        _state = std::move(other._state);
        _id = std::exchange(other._id, 0);
    }
    return *this;
}

void CancellationRegistration::Reset() noexcept {
    if (auto state = _state.lock()) {
        state->callbacks.erase(_id);
    }
    _state.reset();
    _id = 0;
}

bool CancellationToken::IsCancelled() const noexcept {
    return _state && _state->cancelled;
}

void CancellationToken::ThrowIfCancelled() const {
    if (IsCancelled()) {
        throw OperationCancelled{};
    }
}

CancellationRegistration CancellationToken::OnCancelled(std::function<void()> callback) const {
    if (!_state) {
        return {};
    }
    if (_state->cancelled) {
        callback();
        return {};
    }
    const std::uint64_t id = _state->nextId++;
    _state->callbacks.emplace(id, std::move(callback));
    return CancellationRegistration(_state, id);
}

CancellationSource::CancellationSource() : _state(std::make_shared<detail::CancellationState>()) {}

CancellationSource::CancellationSource(std::initializer_list<CancellationToken> linked) : CancellationSource() {
    for (const auto& token : linked) {
        Link(token);
    }
}

CancellationSource::CancellationSource(const std::vector<CancellationToken>& linked) : CancellationSource() {
    for (const auto& token : linked) {
        Link(token);
    }
}

// Destroying a source does not cancel it. Tokens still held keep the state, but the links go, so a
// parent's cancellation no longer reaches them.
CancellationSource::~CancellationSource() = default;

void CancellationSource::Link(const CancellationToken& token) {
    // Weak, so a long-lived parent token does not keep every linked child alive.
    std::weak_ptr<detail::CancellationState> weak = _state;
    // A token that is already cancelled runs this at once, so the new source starts out cancelled.
    _links.push_back(token.OnCancelled([weak] {
        if (auto state = weak.lock()) {
            state->Cancel();
        }
    }));
}

void CancellationSource::Cancel() {
    // A moved-from source has no state, and cancelling it does nothing.
    if (_state) {
        _state->Cancel();
    }
}

bool CancellationSource::IsCancelled() const noexcept {
    return _state && _state->cancelled;
}

} // namespace base
