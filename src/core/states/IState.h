#pragma once

#include "base/Task.h"
#include "core/states/IStateRequest.h"

namespace core {

/// One state of the game's state machine.
class IState {
public:
    virtual ~IState() = default;

    virtual base::Task<> Activate() = 0;
    virtual base::Task<> Deactivate() = 0;
    /// Entered through the state's own trigger; `request` is null when the trigger was fired without one.
    virtual base::Task<> Entry(StateRequestPtr request) = 0;
    virtual base::Task<> EmptyEntry() = 0;
    virtual base::Task<> Exit() = 0;
};

} // namespace core
