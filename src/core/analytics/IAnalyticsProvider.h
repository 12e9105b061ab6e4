/*
 * Defines the start, send and stop calls that an analytics destination implements.
 */
#pragma once

#include "core/analytics/AnalyticsParameters.h"

#include <string>

namespace core {

/// One analytics destination.
class IAnalyticsProvider {
public:
    // Virtual, so an implementation can be deleted through this interface.
    virtual ~IAnalyticsProvider() = default;
    virtual void Init() = 0;
    virtual void SendEvent(const std::string& name, const AnalyticsParameters& parameters) = 0;
    virtual void Dispose() = 0;
};

} // namespace core
