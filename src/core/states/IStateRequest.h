#pragma once

#include <memory>

namespace core {

/// What a trigger carries into the state it enters; each state knows its own request type.
class IStateRequest {
public:
    virtual ~IStateRequest() = default;
};

/// Requests are made anew for each trigger and never changed, so the entered state may keep one.
using StateRequestPtr = std::shared_ptr<const IStateRequest>;

} // namespace core
