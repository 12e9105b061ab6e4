#pragma once

#include "base/Task.h"

#include <string>

namespace monetization {

/// Runs every purchase of a shop item, whatever pays for it.
class IShopController {
public:
    virtual ~IShopController() = default;

    /// Final for currency and ad items, only "started" for store items; false when it could not be paid.
    virtual base::Task<bool> Purchase(std::string shopItemId) = 0;
};

} // namespace monetization
