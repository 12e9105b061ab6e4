#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

namespace base {

namespace detail {
struct CancellationState;
}

/// Keeps a callback registered on a token; the callback is removed when this is destroyed.
class CancellationRegistration {
public:
    CancellationRegistration() noexcept = default;
    CancellationRegistration(std::weak_ptr<detail::CancellationState> state, std::uint64_t id) noexcept
        : _state(std::move(state)), _id(id) {}
    CancellationRegistration(CancellationRegistration&& other) noexcept;
    CancellationRegistration& operator=(CancellationRegistration&& other) noexcept;
    ~CancellationRegistration() { Reset(); }

    /// Removes the callback now.
    void Reset() noexcept;

private:
    std::weak_ptr<detail::CancellationState> _state;
    std::uint64_t _id = 0;
};

/// The observing side of a cancellation; a default-made token is never cancelled. Used on the main loop only.
class CancellationToken {
public:
    CancellationToken() noexcept = default;
    explicit CancellationToken(std::shared_ptr<detail::CancellationState> state) noexcept : _state(std::move(state)) {}

    /// A token that is never cancelled.
    static CancellationToken None() noexcept { return {}; }

    bool IsCancelled() const noexcept;
    bool CanBeCancelled() const noexcept { return _state != nullptr; }
    /// Throws OperationCancelled once the token is cancelled.
    void ThrowIfCancelled() const;

    /// Calls the callback when the token is cancelled, at once when it already is.
    [[nodiscard]] CancellationRegistration OnCancelled(std::function<void()> callback) const;

private:
    std::shared_ptr<detail::CancellationState> _state;
};

/// The cancelling side: hands out tokens and cancels them all at once. A linked source is also cancelled when any
/// of the tokens it was made from is. Cancellation callbacks run inside Cancel(), on the main loop.
class CancellationSource {
public:
    CancellationSource();
    /// A source that is also cancelled when any of these tokens is.
    explicit CancellationSource(std::initializer_list<CancellationToken> linked);
    explicit CancellationSource(const std::vector<CancellationToken>& linked);
    CancellationSource(CancellationSource&&) noexcept = default;
    CancellationSource& operator=(CancellationSource&&) noexcept = default;
    ~CancellationSource();

    void Cancel();
    bool IsCancelled() const noexcept;
    CancellationToken Token() const noexcept { return CancellationToken(_state); }

private:
    void Link(const CancellationToken& token);

    std::shared_ptr<detail::CancellationState> _state;
    std::vector<CancellationRegistration> _links;
};

} // namespace base
