#pragma once

#include <map>
#include <string>

namespace store {

/// A consumable product as the game registers it, with its id in each store.
struct ProductDefinition {
    std::string id;
    /// Store name ("GooglePlay", "AppleAppStore") to the product's id in that store.
    std::map<std::string, std::string> storeIds;
};

/// A product as the store knows it, and for a purchase its receipt.
struct StoreProduct {
    std::string id;
    bool availableToPurchase = false;
    double localizedPrice = 0;
    std::string localizedPriceString;
    std::string isoCurrencyCode;
    /// The signed proof of the purchase; empty outside a purchase.
    std::string receipt;
    std::string transactionId;
};

enum class InitializationFailureReason { PurchasingUnavailable, NoProductsAvailable, AppNotKnown };
enum class PurchaseFailureReason {
    PurchasingUnavailable,
    ExistingPurchasePending,
    ProductUnavailable,
    UserCancelled,
    Unknown
};
enum class PurchaseProcessingResult { Complete, Pending };

const char* ToString(PurchaseFailureReason reason);
const char* ToString(InitializationFailureReason reason);

} // namespace store
