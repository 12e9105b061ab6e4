#pragma once

#include "core/analytics/AnalyticsParameters.h"

#include <string>

namespace core {

/// The one entry point for what the player does, as named events with a few parameters.
class IAnalyticsService {
public:
    virtual ~IAnalyticsService() = default;
    /// Starts data collection when the backend services run; called once per run.
    virtual void Init() = 0;
    /// Fire and forget: reports nothing to the caller.
    virtual void SendEvent(const std::string& name, const AnalyticsParameters& parameters = {}) = 0;
    virtual void Dispose() = 0;
};

} // namespace core
