/*
 * Sells the catalogue's products through the platform store and grants them through the game
 * server. A purchase queues its callback under the product id and starts the store's flow; the
 * store then delivers the product to ProcessPurchase, which checks the receipt, has the server
 * grant it and answers the oldest callback. A delivery stays pending with the store until the
 * profile holding its grant is saved, so one transaction may be delivered several times. The set
 * of transactions being handled, the profile's record of grants and the list of unsaved grants
 * together keep it from being granted twice.
 */
#include "monetization/purchasing/IAPManager.h"

#include "base/Awaitables.h"
#include "base/Log.h"
#include "model/ProfileExt.h"
#include "monetization/shop/CurrencyNames.h"
#include "platform/store/IStoreController.h"

#include <QLocale>
#include <algorithm>
#include <charconv>
#include <stdexcept>

namespace monetization {
namespace {

/// A price as the player's language writes numbers: "2,99" in Spanish.
std::string LocalNumber(double value) {
    return QLocale().toString(value, 'g', QLocale::FloatingPointShortest).toStdString();
}

bool IsBlank(const std::string& text) {
    return text.find_first_not_of(" \t\n\v\f\r") == std::string::npos;
}

// Reads a catalogue price with a point as the decimal separator, whatever the player's locale. The
// whole text must be the number: "2.99" gives 2.99, while "2,99" stops at the comma and throws, as
// does an empty text.
double ParseInvariant(const std::string& text) {
    double value = 0;
    const auto* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc{} || stop != end) {
        throw std::invalid_argument("The catalogue price \"" + text + "\" is not a decimal number");
    }
    return value;
}

/// Holds a transaction's turn for as long as one delivery of it is being handled.
class DeliveryTurn {
public:
    // The set is shared, not borrowed, so a turn that ends after the manager is gone still erases
    // from a live set.
    DeliveryTurn(std::shared_ptr<std::set<std::string>> delivering, std::string transactionId)
        : _delivering(std::move(delivering)), _transactionId(std::move(transactionId)) {
        _delivering->insert(_transactionId);
    }
    ~DeliveryTurn() { _delivering->erase(_transactionId); }
    // A copy would erase the id when it died and so end the turn while the original still held it.
    DeliveryTurn(const DeliveryTurn&) = delete;
    DeliveryTurn& operator=(const DeliveryTurn&) = delete;

private:
    std::shared_ptr<std::set<std::string>> _delivering;
    std::string _transactionId;
};

const ProductPrice NoPrice{0, "$0", "USD"};

} // namespace

IAPManager::IAPManager(std::shared_ptr<rules::IServer> server, std::shared_ptr<store::IStore> store,
                       std::shared_ptr<rules::IReceiptValidator> receipts)
    : _server(std::move(server)), _store(std::move(store)), _receipts(std::move(receipts)) {}

void IAPManager::Initialize() {
    base::log::Info("[IAPManager] start initializing");
    try {
        InitializeInternal();
    } catch (const std::exception& error) {
        // Logged here for the record, then passed on: the caller still has to handle the
        // exception.
        base::log::Error("[IAPManager] init exception: {}", error.what());
        throw;
    }
}

// Does nothing when the store is ready or a start is under way. After a failed start neither
// holds, so a new call tries again.
void IAPManager::InitializeInternal() {
    if (_state == InitializationState::Success) {
        base::log::Info("[IAPManager] already initialized");
        return;
    }
    if (_starting) {
        base::log::Info("[IAPManager] already initializing");
        return;
    }
    if (!_builder) {
        const auto* config = _server->Config();
        std::vector<store::ProductDefinition> products;
        if (config) {
            for (const auto& [id, product] : config->products) {
                base::log::Info("Product appstore: {}", product.appStore);
                if (product.appStore.empty()) {
                    continue;
                }
                products.push_back(store::ProductDefinition{
                    id, {{"GooglePlay", product.googlePlay}, {"AppleAppStore", product.appStore}}});
            }
        }
        _builder = std::move(products);
    }
    // Both flags are set before the store is called, because it may answer inside the call; set
    // afterwards, they would overwrite that answer and leave the manager starting for ever.
    _starting = true;
    _startFailed = false;
    _store->Initialize(*this, *_builder);
}

ProductPrice IAPManager::GetPrice(const std::string& shopItemId) {
    const auto* config = _server->Config();
    if (!config) {
        return NoPrice;
    }
    const auto& item = config->shopItems.At(shopItemId);
    // An item with a product id costs real money and takes the store's price. Any other costs game
    // currency: a currencyPrice of 50 gives the amount 50, the text "50" and the currency's name.
    if (!item.productId.empty()) {
        return GetConfigProductPrice(item.productId);
    }
    return ProductPrice{static_cast<double>(item.currencyPrice), std::to_string(item.currencyPrice),
                        CurrencyMemberName(item.currency)};
}

// Prefers the store's localized price and falls back to the catalogue's, in dollars, while the
// store is not ready or does not offer the product. A catalogue price of "2.99" becomes the amount
// 2.99 and, in a Spanish locale, the text "$2,99". A blank or unknown product id gives NoPrice.
ProductPrice IAPManager::GetConfigProductPrice(const std::string& productId) {
    const auto* config = _server->Config();
    if (IsBlank(productId) || !config || !config->products.Contains(productId)) {
        return NoPrice;
    }
    if (_state == InitializationState::Success) {
        const auto* product = _controller ? _controller->FindProduct(productId) : nullptr;
        if (product && product->availableToPurchase) {
            return ProductPrice{product->localizedPrice, LocalNumber(product->localizedPrice),
                                product->isoCurrencyCode};
        }
        base::log::Warning("[IAPManager::GetConfigProductPrice] invalid product");
    } else if (!_starting && !_startFailed) {
        InitializeInternal();
    }
    const auto& price = config->products.At(productId).price;
    const double amount = ParseInvariant(price);
    return ProductPrice{amount, "$" + LocalNumber(amount), "USD"};
}

void IAPManager::PurchaseItem(const std::string& shopItemId, PurchaseCallback callback) {
    // Captures the callback by reference, so it may be used only before the callback is moved on
    // to PurchaseProduct.
    const auto fail = [&] {
        if (callback) {
            callback(rules::PurchaseResult::Failed, {});
        }
    };
    const auto* config = _server->Config();
    if (!config) {
        base::log::Error("Unable to purchase item {}: config is null.", shopItemId);
        fail();
        return;
    }
    const std::string productId = config->shopItems.At(shopItemId).productId;
    if (IsBlank(productId)) {
        base::log::Error("Unable to find product ID for item {}.", shopItemId);
        fail();
        return;
    }
    PurchaseProduct(productId, std::move(callback));
}

void IAPManager::PurchaseProduct(const std::string& productId, PurchaseCallback callback) {
    if (_state == InitializationState::Failed) {
        if (callback) {
            callback(rules::PurchaseResult::Failed, {});
        }
        return;
    }
    PurchaseItemInternal(productId, std::move(callback));
}

void IAPManager::PurchaseItemInternal(const std::string& productId, PurchaseCallback callback) {
    const auto fail = [&] {
        if (callback) {
            callback(rules::PurchaseResult::Failed, {});
        }
    };
    // The controller arrives with OnInitialized, so a purchase before that fails at once and is
    // not held back for later.
    if (!_controller) {
        base::log::Error("IAP products are not initialized.");
        fail();
        return;
    }
    if (!_controller->FindProduct(productId)) {
        base::log::Error("Unable to find product with ID {}. Check IAP catalog.", productId);
        fail();
        return;
    }
    // Queued before the purchase starts, so an answer given inside InitiatePurchase finds it. An
    // empty callback is queued too: each purchase then has its own place, and with A and B waiting
    // on one product the first answer goes to A.
    _purchaseHandlers[productId].push_back(std::move(callback));
    _controller->InitiatePurchase(productId, productId);
    base::log::Info("Purchase initiated [{}]", productId);
}

void IAPManager::OnInitialized(store::IStoreController& controller) {
    _state = InitializationState::Success;
    _starting = false;
    // Only the address is kept, so the controller has to outlive its use by this manager.
    _controller = &controller;
    base::log::Info("[IAPManager] initializing success");
}

void IAPManager::OnInitializeFailed(store::InitializationFailureReason reason, const std::string& message) {
    // The store reports its failures in this form only, so the state stays as it was; a later Initialize retries.
    _starting = false;
    _startFailed = true;
    base::log::Error("[IAPManager] store purchasing failed to initialize: {}. Message: {}", store::ToString(reason),
                     message);
}

// Pending tells the store that the purchase is not finished yet; the coroutine started here calls
// Confirm once the grant is saved.
store::PurchaseProcessingResult IAPManager::ProcessPurchase(const store::StoreProduct& product) {
    base::Forget(ProcessPurchaseAsync(product));
    return store::PurchaseProcessingResult::Pending;
}

void IAPManager::OnPurchaseFailed(const store::StoreProduct& product, store::PurchaseFailureReason reason,
                                  const std::string& message) {
    Answer(product.id, rules::PurchaseResult::Failed, {});
    base::log::Error("Purchase failed: {}. Product id: {}; Reason: {}; Message: {}", product.id, product.id,
                     store::ToString(reason), message);
}

std::optional<PurchaseOpts> IAPManager::FillOpts(const store::StoreProduct& product) {
    const auto* config = _server->Config();
    if (!config) {
        base::log::Error("Unable to purchase product {}: config is null.", product.id);
        return std::nullopt;
    }
    if (auto itemId = FindItemIdByProductId(*config, product.id)) {
        return PurchaseOpts{std::move(*itemId), product};
    }
    base::log::Error("Unable to find item for product {}.", product.id);
    return std::nullopt;
}

std::optional<std::string> IAPManager::FindItemIdByProductId(const protomodel::config::MetaConfig& config,
                                                             const std::string& productId) {
    // If several shop items sell the same product, the first in the config's order is the one
    // granted.
    for (const auto& [id, item] : config.shopItems) {
        if (item.productId == productId) {
            return id;
        }
    }
    return std::nullopt;
}

// The receipt must prove the very transaction the store names: a receipt proving "A1" on a
// delivery marked "B2" gives nothing. A missing config, product or validator also counts as no
// proof.
std::optional<std::string> IAPManager::ProvenTransaction(const store::StoreProduct& product) const {
    const auto* config = _server->Config();
    const auto* productConfig = config ? config->products.TryGet(product.id) : nullptr;
    auto proven =
        productConfig && _receipts ? _receipts->ProvenTransaction(*productConfig, product.receipt) : std::nullopt;
    if (!proven || *proven != product.transactionId) {
        return std::nullopt;
    }
    return proven;
}

// The profile in memory can record a grant whose save failed, so the transaction must also be
// absent from the unsaved list.
bool IAPManager::IsGrantSaved(const std::string& transactionId) const {
    const auto* profile = _server->Profile();
    return profile && model::IsTransactionGranted(*profile, transactionId) &&
           std::none_of(_grantedUnsaved.begin(), _grantedUnsaved.end(),
                        [&](const auto& unsaved) { return unsaved.transactionId == transactionId; });
}

// Takes the product by value, because the coroutine outlives the store's call that passed it by
// reference.
base::Task<> IAPManager::ProcessPurchaseAsync(store::StoreProduct product) {
    const auto opts = FillOpts(product);
    if (!opts) {
        // The purchase stays pending with the store; whoever waits for it must not wait for ever.
        Answer(product.id, rules::PurchaseResult::Failed, {});
        co_return;
    }
    const auto transaction = ProvenTransaction(product);
    if (!transaction) {
        base::log::Error("Purchase [{}] refused: its receipt does not prove the transaction \"{}\"", product.id,
                         product.transactionId);
        Answer(product.id, rules::PurchaseResult::Failed, {});
        co_return;
    }
    // One delivery of a transaction at a time: the next one sees what this one granted.
    while (_delivering->contains(*transaction)) {
        co_await base::WaitUntil([delivering = _delivering, id = *transaction] { return !delivering->contains(id); });
    }
    // Taken with no suspension after the test, so no other delivery can slip in between. It lasts
    // through the server call and the handling of its result, and is given up on each way out,
    // exceptions included.
    const DeliveryTurn turn(_delivering, *transaction);
    const auto* profile = _server->Profile();
    if (profile && model::IsTransactionGranted(*profile, *transaction)) {
        if (IsGrantSaved(*transaction)) {
            base::log::Info("Purchase [{}] was granted already; confirmed without granting it again", product.id);
            Confirm(product);
        } else {
            base::log::Info("Purchase [{}] was granted already; it stays pending until the grant is saved", product.id);
        }
        co_return;
    }
    base::log::Info("Processing purchase [{}]", product.id);
    rules::PurchaseResponse response;
    try {
        response = co_await _server->Purchase(opts->id, product.receipt);
    } catch (const base::OperationCancelled&) {
        throw; // this manager is gone
    } catch (const std::exception& error) {
        base::log::Error("Processing purchase [{}] failed: {}", product.id, error.what());
        // The purchase is not confirmed, so it stays pending with the store, and a later delivery
        // can try the grant again.
        Answer(product.id, rules::PurchaseResult::Failed, {});
        co_return;
    }
    ProcessPurchaseResult(*opts, response);
}

// Confirms only what is safely on disk. If purchase A is granted but its save fails, A joins the
// unsaved list; when B is then granted and saved, A and B are both confirmed. The player's
// callback gets the server's result either way.
void IAPManager::ProcessPurchaseResult(const PurchaseOpts& opts, const rules::PurchaseResponse& response) {
    const bool granted = response.result == rules::PurchaseResult::Success;
    base::log::Info("Processing purchase result [{}]: {}", opts.product.id, granted ? "Success" : "Failed");
    if (granted) {
        if (response.savedToDisk) {
            // This save holds the whole profile, so it holds the grants of earlier purchases whose save failed.
            for (const auto& unsaved : std::exchange(_grantedUnsaved, {})) {
                Confirm(unsaved);
            }
            Confirm(opts.product);
        } else {
            base::log::Error("Purchase [{}] granted but not saved; it stays pending with the store", opts.product.id);
            _grantedUnsaved.push_back(opts.product);
        }
    }
    Answer(opts.product.id, response.result, response.items);
}

void IAPManager::Confirm(const store::StoreProduct& product) {
    if (_controller) {
        _controller->ConfirmPendingPurchase(product);
    }
}

// Gives the result to the callback that has waited longest for this product. A delivery nobody
// waits for, such as one left over from an earlier run, finds no queue and is simply not
// announced.
void IAPManager::Answer(const std::string& productId, rules::PurchaseResult result, const rules::ItemList& items) {
    const auto queue = _purchaseHandlers.find(productId);
    if (queue == _purchaseHandlers.end() || queue->second.empty()) {
        return;
    }
    // Taken out of the queue before it runs, so a callback that buys the same product again adds
    // to a queue that no longer holds it.
    PurchaseCallback callback = std::move(queue->second.front());
    queue->second.pop_front();
    if (callback) {
        callback(result, items);
    }
}

} // namespace monetization
