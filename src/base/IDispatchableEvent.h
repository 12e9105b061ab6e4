#pragma once

namespace base {

/// An event that travels on a bus: pooled and reused, so Reset clears whatever a sender filled in.
class IDispatchableEvent {
public:
    virtual ~IDispatchableEvent() = default;
    virtual void Reset() = 0;
};

} // namespace base
