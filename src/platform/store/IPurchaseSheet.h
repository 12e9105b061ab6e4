#pragma once

#include "base/Task.h"
#include "platform/store/StoreTypes.h"

namespace store {

/// The store's own purchase confirmation, which the player answers.
class IPurchaseSheet {
public:
    virtual ~IPurchaseSheet() = default;
    /// True when the player pays, false when they cancel.
    virtual base::Task<bool> Ask(StoreProduct product) = 0;
};

} // namespace store
