#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace backend {

using AnalyticsValue = std::variant<std::string, std::int32_t, std::int64_t, double, bool>;
/// Event parameters in the order the sender gave them.
using AnalyticsParameters = std::vector<std::pair<std::string, AnalyticsValue>>;

/// The backend's analytics: data collection on and off, and custom events.
class IAnalyticsBackend {
public:
    virtual ~IAnalyticsBackend() = default;
    virtual void StartDataCollection() = 0;
    virtual void StopDataCollection() = 0;
    /// Dropped while data collection is off.
    virtual void RecordEvent(const std::string& name, const AnalyticsParameters& parameters) = 0;
};

} // namespace backend
