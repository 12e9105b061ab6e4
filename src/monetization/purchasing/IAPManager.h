#pragma once

#include "base/Container.h"
#include "base/IDispatchableEvent.h"
#include "base/LifetimeBound.h"
#include "base/PrewarmAttribute.h"
#include "monetization/purchasing/IIAPManager.h"
#include "platform/store/IStoreListener.h"
#include "rules/server/IReceiptValidator.h"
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
///
/// A purchase is known by the transaction that its receipt proves: one whose entry names another transaction, or
/// none, is refused; deliveries of one transaction are handled one at a time; and one that the profile records as
/// granted is confirmed without being granted again, in this run or any later one.
class IAPManager final : public IIAPManager, public store::IStoreListener, public base::LifetimeBound {
public:
    using Inject = base::Deps<rules::IServer, store::IStore, rules::IReceiptValidator>;

    enum class InitializationState { None = 0, Success = 1, Failed = 2 };

    IAPManager(std::shared_ptr<rules::IServer> server, std::shared_ptr<store::IStore> store,
               std::shared_ptr<rules::IReceiptValidator> receipts);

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
    void PurchaseProduct(const std::string& productId, PurchaseCallback callback);
    void PurchaseItemInternal(const std::string& productId, PurchaseCallback callback);
    std::optional<PurchaseOpts> FillOpts(const store::StoreProduct& product);
    /// The first shop item, in catalogue order, sold as the store product.
    static std::optional<std::string> FindItemIdByProductId(const protomodel::config::MetaConfig& config,
                                                            const std::string& productId);
    /// The transaction that the receipt proves, when it is the one that the store's entry names.
    std::optional<std::string> ProvenTransaction(const store::StoreProduct& product) const;
    /// Whether the profile holds the transaction's grant and that grant has reached the disk.
    bool IsGrantSaved(const std::string& transactionId) const;
    void ProcessPurchaseResult(const PurchaseOpts& opts, const rules::PurchaseResponse& response);
    void Confirm(const store::StoreProduct& product);
    /// Answers the oldest callback waiting for the product, when there is one.
    void Answer(const std::string& productId, rules::PurchaseResult result, const rules::ItemList& items);

    std::shared_ptr<rules::IServer> _server;
    std::shared_ptr<store::IStore> _store;
    std::shared_ptr<rules::IReceiptValidator> _receipts;
    std::map<std::string, std::deque<PurchaseCallback>> _purchaseHandlers;
    store::IStoreController* _controller = nullptr;
    std::optional<std::vector<store::ProductDefinition>> _builder;
    InitializationState _state = InitializationState::None;
    /// A start of the store has been asked for and not answered yet: another would deliver every pending purchase
    /// once more.
    bool _starting = false;
    /// The last start failed; only an explicit Initialize tries again, so a failure is not met, and logged, at every
    /// price asked.
    bool _startFailed = false;
    /// The transactions whose delivery is being handled; shared with the deliveries, which may outlive this.
    std::shared_ptr<std::set<std::string>> _delivering = std::make_shared<std::set<std::string>>();
    /// Granted purchases whose save failed: confirmed once a later save holds the profile.
    std::vector<store::StoreProduct> _grantedUnsaved;
};

} // namespace monetization
