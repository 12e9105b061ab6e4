#pragma once

#include "platform/store/StoreTypes.h"

#include <string>
#include <vector>

namespace store {

/// What the game can do with an initialised store.
class IStoreController {
public:
    virtual ~IStoreController() = default;
    /// The registered products; null for an id the store does not list.
    virtual const StoreProduct* FindProduct(const std::string& id) const = 0;
    virtual std::vector<StoreProduct> Products() const = 0;
    /// The outcome arrives later through the listener.
    virtual void InitiatePurchase(const std::string& productId, const std::string& payload) = 0;
    /// Finishes a purchase that the listener kept pending; until then the store delivers it again.
    virtual void ConfirmPendingPurchase(const StoreProduct& product) = 0;
};

} // namespace store
