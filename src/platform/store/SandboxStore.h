#pragma once

#include "base/LifetimeBound.h"
#include "platform/store/IPurchaseSheet.h"
#include "platform/store/IStoreController.h"
#include "platform/store/IStoreListener.h"
#include "platform/store/ReceiptSigner.h"

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace store {

/// An in-app purchase store run locally. It lists the registered products at the prices of its own price list,
/// asks the player through its purchase sheet, signs a receipt for every purchase, and keeps unconfirmed purchases
/// in its folder so that it delivers them again at the next start, as a real store does.
class SandboxStore final : public base::LifetimeBound, public IStore, public IStoreController {
public:
    /// The store name under which products must carry an id to be listed.
    static constexpr const char* StoreName = "GooglePlay";

    SandboxStore(std::filesystem::path folder, std::map<std::string, double> dollarPrices, IPurchaseSheet& sheet);

    /// The store's own price list, in dollars by product id, as a store's console would hold it: the settings
    /// file's "store"."sandboxPrices". Throws std::invalid_argument when it is missing or holds a price that is not
    /// one.
    static std::map<std::string, double> PricesFromSettings(const std::string& settingsText);

    void Initialize(IStoreListener& listener, std::vector<ProductDefinition> products) override;

    const StoreProduct* FindProduct(const std::string& id) const override;
    std::vector<StoreProduct> Products() const override;
    void InitiatePurchase(const std::string& productId, const std::string& payload) override;
    void ConfirmPendingPurchase(const StoreProduct& product) override;

    /// Purchases paid for and not yet confirmed.
    const std::vector<StoreProduct>& PendingPurchases() const { return _pending; }
    /// Checks receipts made by this store; none when its key could not be opened.
    const ReceiptSigner* Signer() const { return _signer ? &*_signer : nullptr; }

private:
    base::Task<> Start(std::vector<ProductDefinition> products);
    base::Task<> Purchase(StoreProduct product);
    base::Task<bool> StorePending();
    void LoadPending();

    std::filesystem::path _folder;
    std::map<std::string, double> _dollarPrices;
    IPurchaseSheet& _sheet;
    IStoreListener* _listener = nullptr;
    std::optional<ReceiptSigner> _signer;
    std::vector<StoreProduct> _products;
    std::vector<StoreProduct> _pending;
    bool _initialized = false;
    bool _purchasing = false;
};

} // namespace store
