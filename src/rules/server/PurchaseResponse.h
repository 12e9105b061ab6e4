#pragma once

#include "rules/Messages.h"
#include "rules/items/Item.h"

namespace rules {

/// The answer to a shop purchase.
struct PurchaseResponse {
    PurchaseResult result = PurchaseResult::Failed;
    /// What the purchase added to the profile.
    ItemList items;
    bool isTest = true;
    /// Whether the granted profile reached the disk; a store purchase is confirmed only when it did.
    bool savedToDisk = false;
};

} // namespace rules
