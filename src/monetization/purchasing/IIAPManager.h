#pragma once

#include "monetization/purchasing/ProductPrice.h"
#include "rules/Messages.h"
#include "rules/items/Item.h"

#include <functional>
#include <string>

namespace monetization {

/// Answers a store purchase once: the server's result and what it added (empty on a failure).
using PurchaseCallback = std::function<void(rules::PurchaseResult result, const rules::ItemList& items)>;

/// Purchases through the phone's store.
class IIAPManager {
public:
    virtual ~IIAPManager() = default;

    /// Starts the store with the catalogue's products; an error is logged and then passed on.
    virtual void Initialize() = 0;
    /// The store's localised price once it knows the product, else the catalogue's price in dollars; an item paid
    /// in currency answers its currency price.
    virtual ProductPrice GetPrice(const std::string& shopItemId) = 0;
    /// Answers the callback later with the store's outcome, or before it returns with Failed when the purchase
    /// cannot start.
    virtual void PurchaseItem(const std::string& shopItemId, PurchaseCallback callback) = 0;
};

} // namespace monetization
