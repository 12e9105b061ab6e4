#pragma once

#include "base/IDispatchableEvent.h"

namespace core {

/// The family of events on the "UIEvent" bus: screens telling that they were shown or hidden.
class IUIEvent : public base::IDispatchableEvent {};

class CustomizationWindowShown final : public IUIEvent {
public:
    void Reset() override {}
};

class CustomizationWindowHidden final : public IUIEvent {
public:
    void Reset() override {}
};

class EndEpisodeWindowShown final : public IUIEvent {
public:
    void Reset() override {}
};

class EndEpisodeWindowHidden final : public IUIEvent {
public:
    void Reset() override {}
};

} // namespace core
