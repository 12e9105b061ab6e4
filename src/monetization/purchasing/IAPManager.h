#pragma once

#include "base/Container.h"
#include "base/IDispatchableEvent.h"
#include "base/LifetimeBound.h"
#include "base/PrewarmAttribute.h"
#include "monetization/purchasing/IIAPManager.h"
#include "platform/store/IStoreListener.h"
#include "rules/server/IServer.h"

#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace monetization {

/// One store purchase being processed: the shop item found for it and the store's record with its receipt.
struct PurchaseOpts {
    std::string id;
    store::StoreProduct product;
};

/// Tells that the store's products changed; no bus carries it.
class IAPUpdatedEvent final : public base::IDispatchableEvent, public base::PrewarmAttribute<1> {
public:
    void Reset() override {}
};

/// Sells the catalogue's store products: registers them, starts purchases, has the rules server grant each
/// purchase the store reports, and confirms it to the store only once the grant is on disk.
class IAPManager final : public IIAPManager, public store::IStoreListener, public base::LifetimeBound {
public:
    using Inject = base::Deps<rules::IServer, store::IStore>;

    enum class InitializationState { None = 0, Success = 1, Failed = 2 };

    IAPManager(std::shared_ptr<rules::IServer> server, std::shared_ptr<store::IStore> store);

    void Initialize() override;
    ProductPrice GetPrice(const std::string& shopItemId) override;
    void PurchaseItem(const std::string& shopItemId, PurchaseCallback callback) override;

    void OnInitialized(store::IStoreController& controller) override;
    void OnInitializeFailed(store::InitializationFailureReason reason, const std::string& message) override;
    store::PurchaseProcessingResult ProcessPurchase(const store::StoreProduct& product) override;
    void OnPurchaseFailed(const store::StoreProduct& product, store::PurchaseFailureReason reason,
                          const std::string& message) override;

    InitializationState State() const { return _state; }

private:
    void InitializeInternal();
    ProductPrice GetConfigProductPrice(const std::string& productId);
    base::Task<> ProcessPurchaseAsync(store::StoreProduct product);
    std::optional<PurchaseOpts> FillOpts(const store::StoreProduct& product);
    void ProcessPurchaseResult(const PurchaseOpts& opts, const rules::PurchaseResponse& response);
    void Confirm(const store::StoreProduct& product);
    /// Answers the oldest callback waiting for the product, when there is one.
    void Answer(const std::string& productId, rules::PurchaseResult result, const rules::ItemList& items);

    std::shared_ptr<rules::IServer> _server;
    std::shared_ptr<store::IStore> _store;
    std::map<std::string, std::deque<PurchaseCallback>> _purchaseHandlers;
    store::IStoreController* _controller = nullptr;
    std::optional<std::vector<store::ProductDefinition>> _builder;
    InitializationState _state = InitializationState::None;
    /// Transactions granted in this run, so that a purchase delivered again is not granted twice.
    std::set<std::string> _granted;
    /// Granted purchases whose save failed: confirmed once a later save holds the profile.
    std::vector<store::StoreProduct> _grantedUnsaved;
};

} // namespace monetization
