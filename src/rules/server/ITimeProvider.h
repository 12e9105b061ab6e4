#pragma once

#include "base/Cancellation.h"
#include "base/Task.h"

#include <chrono>

namespace rules {

/// The server clock: the fetched server time run on by a monotonic clock, or the device's UTC time until then.
class ITimeProvider {
public:
    virtual ~ITimeProvider() = default;
    virtual base::Task<> InitializeAsync(base::CancellationToken token) = 0;
    /// The current UTC time by the server clock; always answers.
    virtual std::chrono::system_clock::time_point GetCurrentServerTime() = 0;
    /// Whether a server time was fetched in this run.
    virtual bool IsRunning() const = 0;
};

} // namespace rules
