#pragma once

#include "platform/store/StoreTypes.h"

#include <string>

namespace store {

class IStoreController;

/// Receives the store's notifications, on the main loop.
class IStoreListener {
public:
    virtual ~IStoreListener() = default;
    virtual void OnInitialized(IStoreController& controller) = 0;
    virtual void OnInitializeFailed(InitializationFailureReason reason, const std::string& message) = 0;
    /// A purchase to grant: one that just happened, or one left unfinished earlier and delivered again.
    virtual PurchaseProcessingResult ProcessPurchase(const StoreProduct& product) = 0;
    virtual void OnPurchaseFailed(const StoreProduct& product, PurchaseFailureReason reason,
                                  const std::string& message) = 0;
};

/// The in-app purchase store.
class IStore {
public:
    virtual ~IStore() = default;
    /// The listener outlives the store.
    virtual void Initialize(IStoreListener& listener, std::vector<ProductDefinition> products) = 0;
};

} // namespace store
