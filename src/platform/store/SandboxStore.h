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
///
/// It never takes a payment that it cannot sign or cannot record. A pending-purchases file that it cannot read is
/// kept aside under another name, never overwritten.
class SandboxStore final : public base::LifetimeBound, public IStore, public IStoreController {
public:
    /// The store name under which products must carry an id to be listed.
    static constexpr const char* StoreName = "GooglePlay";
    static constexpr const char* PendingFile = "pending-purchases.json";

    /// What a store's console would hold: the price list in dollars by product id, and the key that signs
    /// receipts. The sandbox's key is a test key that anyone may read, so its receipts prove nothing outside the
    /// sandbox; a game checks them with its public half.
    struct Settings {
        std::map<std::string, double> dollarPrices;
        /// Base64 of the secret key.
        std::string signingKey;

        /// From the settings file's "store"."sandboxPrices" and "store"."sandboxSigningKey". Throws
        /// std::invalid_argument when the prices are missing or one is not a price; a key that is missing or damaged
        /// is left for the store to refuse.
        static Settings FromJson(const std::string& settingsText);
    };

    SandboxStore(std::filesystem::path folder, Settings settings, IPurchaseSheet& sheet);

    void Initialize(IStoreListener& listener, std::vector<ProductDefinition> products) override;

    const StoreProduct* FindProduct(const std::string& id) const override;
    std::vector<StoreProduct> Products() const override;
    void InitiatePurchase(const std::string& productId, const std::string& payload) override;
    void ConfirmPendingPurchase(const StoreProduct& product) override;

    /// Purchases paid for and not yet confirmed.
    const std::vector<StoreProduct>& PendingPurchases() const { return _pending; }

private:
    base::Task<> Start(std::vector<ProductDefinition> products);
    base::Task<> Purchase(StoreProduct product);
    base::Task<bool> StorePending();
    void LoadPending();
    /// Why no purchase can be taken now; none when one can.
    std::optional<std::string> WhyNotTaking() const;

    std::filesystem::path _folder;
    std::map<std::string, double> _dollarPrices;
    IPurchaseSheet& _sheet;
    IStoreListener* _listener = nullptr;
    std::optional<ReceiptSigner> _signer;
    std::vector<StoreProduct> _products;
    std::vector<StoreProduct> _pending;
    /// A pending-purchases file that could be neither read nor kept aside: writing would destroy it.
    bool _pendingFileStuck = false;
    bool _initialized = false;
    bool _purchasing = false;
};

} // namespace store
