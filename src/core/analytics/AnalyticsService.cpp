/*
 * Hands each event to the backend provider, then logs its name without the parameters.
 */
#include "core/analytics/AnalyticsService.h"

#include "base/Log.h"

namespace core {

void AnalyticsService::SendEvent(const std::string& name, const AnalyticsParameters& parameters) {
    _services->SendEvent(name, parameters);
    base::log::Info("Event {} sent", name);
}

} // namespace core
