#pragma once

#include "base/Cancellation.h"
#include "base/Task.h"

namespace monetization {

/// Opens the window that offers currency where the player is short of it.
class IBuyCurrencyViewController {
public:
    virtual ~IBuyCurrencyViewController() = default;

    /// Completes once the window is set up, not when it closes.
    virtual base::Task<> Show(base::CancellationToken token = {}) = 0;
};

} // namespace monetization
