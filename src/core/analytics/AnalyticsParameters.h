#pragma once

#include "platform/backend/IAnalyticsBackend.h"

namespace core {

/// An event's parameters by key, in the order the sender wrote them; values are text, 32-bit or 64-bit integers.
using AnalyticsParameters = backend::AnalyticsParameters;

} // namespace core
