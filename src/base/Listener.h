#pragma once

#include <memory>

namespace base {

/// Base of an object that subscribes to signals and event buses: its subscriptions end when it dies, even those
/// it never removed.
class Listener {
public:
    Listener() = default;
    /// A copy is a new listener with no subscriptions.
    Listener(const Listener&) noexcept {}
    // Assigning copies nothing, so assigning to itself is harmless.
    // NOLINTNEXTLINE(bugprone-unhandled-self-assignment)
    Listener& operator=(const Listener&) noexcept { return *this; }
    ~Listener() = default;

    /// Expires when the listener dies.
    std::weak_ptr<const void> Life() const noexcept { return _life; }

private:
    std::shared_ptr<const char> _life = std::make_shared<const char>();
};

} // namespace base
