#pragma once

#include "base/Cancellation.h"
#include "base/Task.h"
#include "core/backend/TimeResult.h"

namespace core {

/// A source that answers the current server time once.
class ITimeService {
public:
    virtual ~ITimeService() = default;
    /// Never fails: every problem is a failed result.
    virtual base::Task<TimeResult> GetServerTimeAsync(base::CancellationToken token) = 0;
};

} // namespace core
