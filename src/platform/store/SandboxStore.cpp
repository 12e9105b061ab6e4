/*
 * Runs a local store that lists priced products, sells them through the purchase sheet and reports
 * each outcome to the listener. The constructor reads back unconfirmed purchases, and `Initialize`
 * must follow before a purchase is started, because it sets the listener that even refusals go to.
 * A new purchase passes from the sheet to signing, then to the pending file, and only then to the
 * listener. `_pending` is the list behind that file: an entry leaves it when the purchase is
 * confirmed or could not be recorded.
 */
#include "platform/store/SandboxStore.h"

#include "base/Awaitables.h"
#include "base/DurableFile.h"
#include "base/Log.h"

#include <algorithm>
#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <sodium.h>
#include <stdexcept>

namespace store {
namespace {

// Twelve random bytes give 24 hex digits, padded so that 10 becomes "0a", after the prefix: 32
// characters in all. Pending purchases are told apart by this id, so it must not repeat.
std::string NewTransactionId() {
    unsigned char bytes[12];
    randombytes_buf(bytes, sizeof bytes);
    std::string id = "sandbox-";
    for (const unsigned char byte : bytes) {
        id += fmt::format("{:02x}", byte);
    }
    return id;
}

} // namespace

// Without a default case the compiler can warn about a reason added to the enum but not here; the
// last return serves values outside the enum.
const char* ToString(PurchaseFailureReason reason) {
    switch (reason) {
    case PurchaseFailureReason::PurchasingUnavailable:
        return "PurchasingUnavailable";
    case PurchaseFailureReason::ExistingPurchasePending:
        return "ExistingPurchasePending";
    case PurchaseFailureReason::ProductUnavailable:
        return "ProductUnavailable";
    case PurchaseFailureReason::UserCancelled:
        return "UserCancelled";
    case PurchaseFailureReason::Unknown:
        return "Unknown";
    }
    return "Unknown";
}

const char* ToString(InitializationFailureReason reason) {
    switch (reason) {
    case InitializationFailureReason::PurchasingUnavailable:
        return "PurchasingUnavailable";
    case InitializationFailureReason::NoProductsAvailable:
        return "NoProductsAvailable";
    case InitializationFailureReason::AppNotKnown:
        return "AppNotKnown";
    }
    return "Unknown";
}

// A key that does not decode leaves `_signer` empty instead of failing construction, and
// `WhyNotTaking` then refuses new purchases.
SandboxStore::SandboxStore(std::filesystem::path folder, Settings settings, IPurchaseSheet& sheet)
    : _folder(std::move(folder)), _dollarPrices(std::move(settings.dollarPrices)), _sheet(sheet),
      _signer(ReceiptSigner::FromSecretKey(settings.signingKey)) {
    if (!_signer) {
        // Purchases made before still come back; only new ones are refused.
        base::log::Error("[SandboxStore] the signing key \"store\".\"sandboxSigningKey\" of the settings is missing "
                         "or damaged: no purchase is taken");
    }
    LoadPending();
}

// Text that is not JSON throws the parser's own error, not std::invalid_argument.
SandboxStore::Settings SandboxStore::Settings::FromJson(const std::string& settingsText) {
    const auto settings = nlohmann::json::parse(settingsText);
    const auto store = settings.find("store");
    if (store == settings.end() || !store->contains("sandboxPrices") || !(*store)["sandboxPrices"].is_object()) {
        throw std::invalid_argument("the settings file has no \"store\".\"sandboxPrices\" object");
    }
    Settings read;
    for (const auto& [product, price] : (*store)["sandboxPrices"].items()) {
        // Zero is accepted, so a product may be free; a single bad price rejects the whole
        // settings text.
        if (!price.is_number() || price.get<double>() < 0) {
            throw std::invalid_argument("the sandbox price of \"" + product + "\" is not a price");
        }
        read.dollarPrices.emplace(product, price.get<double>());
    }
    if (const auto key = store->find("sandboxSigningKey"); key != store->end() && key->is_string()) {
        read.signingKey = key->get<std::string>();
    }
    return read;
}

void SandboxStore::Initialize(IStoreListener& listener, std::vector<ProductDefinition> products) {
    _listener = &listener;
    base::Forget(Start(std::move(products)));
}

// Builds the product list, announces it, then delivers what earlier runs left pending. The
// listener hears nothing until both frame waits are over.
base::Task<> SandboxStore::Start(std::vector<ProductDefinition> products) {
    co_await base::NextFrame();
    co_await base::NextFrame();
    _products.clear();
    for (const auto& definition : products) {
        // The store name only decides whether a product is listed; it is listed under the game's
        // own id, which is also the key of the price list.
        if (!definition.storeIds.contains(StoreName)) {
            continue;
        }
        StoreProduct product;
        product.id = definition.id;
        // A product without a price is still listed and can be found, but stays unavailable, so
        // `InitiatePurchase` refuses it. A price of 1.5 is shown as "1.50".
        if (const auto price = _dollarPrices.find(definition.id); price != _dollarPrices.end()) {
            product.availableToPurchase = true;
            product.localizedPrice = price->second;
            product.localizedPriceString = fmt::format("{:.2f}", price->second);
            product.isoCurrencyCode = "USD";
        }
        _products.push_back(std::move(product));
    }
    // With nothing to list, `_initialized` is not set here and pending purchases are not
    // delivered; they stay in `_pending`.
    if (_products.empty()) {
        _listener->OnInitializeFailed(InitializationFailureReason::NoProductsAvailable, "no product is listed");
        co_return;
    }
    // Set before the callback, so that the listener can already start a purchase from inside
    // `OnInitialized`.
    _initialized = true;
    _listener->OnInitialized(*this);
    // Purchases paid for in an earlier run and never confirmed come back now.
    const std::vector<StoreProduct> unfinished = _pending;
    // Loops over a copy because confirming erases from `_pending`, which would invalidate the
    // iteration. A purchase answered with Pending stays there until it is confirmed, or comes back
    // at the next start.
    for (const auto& purchase : unfinished) {
        if (_listener->ProcessPurchase(purchase) == PurchaseProcessingResult::Complete) {
            ConfirmPendingPurchase(purchase);
        }
    }
}

// The pointer leads into `_products` and holds only until `Start` rebuilds that list.
const StoreProduct* SandboxStore::FindProduct(const std::string& id) const {
    const auto found = std::find_if(_products.begin(), _products.end(), [&](const auto& p) { return p.id == id; });
    return found == _products.end() ? nullptr : &*found;
}

std::vector<StoreProduct> SandboxStore::Products() const {
    return _products;
}

std::optional<std::string> SandboxStore::WhyNotTaking() const {
    if (!_signer) {
        return "the store cannot sign receipts";
    }
    if (_pendingFileStuck) {
        return "the store cannot record purchases";
    }
    return std::nullopt;
}

// Refusals reach the listener before this returns. The product is checked first because the later
// refusals dereference it; an unknown id is reported with a product that carries nothing but that
// id.
void SandboxStore::InitiatePurchase(const std::string& productId, const std::string& /*payload*/) {
    const StoreProduct* product = FindProduct(productId);
    if (!_initialized || !product || !product->availableToPurchase) {
        StoreProduct unknown;
        unknown.id = productId;
        _listener->OnPurchaseFailed(unknown, PurchaseFailureReason::ProductUnavailable, "the product is not for sale");
        return;
    }
    if (const auto why = WhyNotTaking()) {
        _listener->OnPurchaseFailed(*product, PurchaseFailureReason::PurchasingUnavailable, *why);
        return;
    }
    if (_purchasing) {
        _listener->OnPurchaseFailed(*product, PurchaseFailureReason::ExistingPurchasePending,
                                    "another purchase is open");
        return;
    }
    // `Purchase` takes its product by value, so the running purchase does not depend on the
    // pointer into `_products`.
    base::Forget(Purchase(*product));
}

base::Task<> SandboxStore::Purchase(StoreProduct product) {
    _purchasing = true;
    bool paid = false;
    try {
        paid = co_await _sheet.Ask(product);
    } catch (const base::OperationCancelled&) {
        // A cancelled wait skips the reset below, and a flag left set would make each later
        // purchase fail as already pending.
        _purchasing = false;
        throw;
    }
    // Cleared as soon as the sheet has answered and before the listener is called, so the listener
    // may open another purchase from its callback.
    _purchasing = false;
    if (!paid) {
        _listener->OnPurchaseFailed(product, PurchaseFailureReason::UserCancelled, "the player cancelled");
        co_return;
    }
    // The id must exist before the receipt, which signs it. `_signer` is set here because
    // `InitiatePurchase` turns purchases away without it.
    product.transactionId = NewTransactionId();
    product.receipt = _signer->MakeReceipt(product.id, product.transactionId);
    _pending.push_back(product);
    // The entry is added first because `StorePending` writes the whole list. Recording comes
    // before delivery, so a purchase cut off in between is delivered at the next start.
    if (!co_await StorePending()) {
        // Without a record the purchase could be lost, so it is not charged.
        std::erase_if(_pending, [&](const auto& p) { return p.transactionId == product.transactionId; });
        _listener->OnPurchaseFailed(product, PurchaseFailureReason::Unknown, "the purchase could not be recorded");
        co_return;
    }
    co_await base::NextFrame();
    if (_listener->ProcessPurchase(product) == PurchaseProcessingResult::Complete) {
        ConfirmPendingPurchase(product);
    }
}

// Matches by transaction, not product, since one product can be pending twice. Confirming a
// purchase again erases nothing and writes nothing.
void SandboxStore::ConfirmPendingPurchase(const StoreProduct& product) {
    const auto erased =
        std::erase_if(_pending, [&](const auto& p) { return p.transactionId == product.transactionId; });
    if (erased > 0) {
        base::Forget(StorePending());
    }
}

// Rewrites the whole file from `_pending`; after the last confirmation that is an empty array. The
// text is made before the wait, so changes to the list meanwhile belong to a later write.
base::Task<bool> SandboxStore::StorePending() {
    if (_pendingFileStuck) {
        co_return false;
    }
    nlohmann::json json = nlohmann::json::array();
    for (const auto& purchase : _pending) {
        json.push_back(
            {{"productId", purchase.id}, {"transactionId", purchase.transactionId}, {"receipt", purchase.receipt}});
    }
    std::error_code error;
    // The error is not examined here; the result of the write decides what the caller learns.
    std::filesystem::create_directories(_folder, error);
    const auto written = co_await base::DurableFile::Write(_folder / PendingFile, json.dump(1));
    if (!written) {
        base::log::Error("[SandboxStore] pending purchases not stored: {}", written.error);
    }
    co_return written.ok;
}

void SandboxStore::LoadPending() {
    const auto file = _folder / PendingFile;
    const auto stored = base::DurableFile::Read(file);
    if (!stored.exists) {
        return;
    }
    // Parsing without exceptions yields a value that is no array for broken text, so bad JSON and
    // a failed read take the same path.
    const auto json = nlohmann::json::parse(stored.content, nullptr, false);
    if (!stored.ok || !json.is_array()) {
        try {
            // Once the file is kept aside, the store begins with an empty list and still takes
            // purchases; only when that fails too does the flag below block them.
            const auto aside = base::DurableFile::KeepAside(file);
            base::log::Error("[SandboxStore] {} is unreadable; it was kept as {} and its purchases are not delivered",
                             file.string(), aside.string());
        } catch (const std::exception& error) {
            _pendingFileStuck = true;
            base::log::Error("[SandboxStore] {} is unreadable and stays where it is ({}): no purchase is taken until "
                             "it is mended or removed",
                             file.string(), error.what());
        }
        return;
    }
    for (const auto& entry : json) {
        if (entry.is_object() && entry.value("productId", "") != "" && entry.value("receipt", "") != "") {
            // The values follow the field order of `StoreProduct`: reordering its strings would
            // still compile but put the receipt in the wrong field. Price and availability are not
            // stored, so a redelivered purchase has price 0 and is marked unavailable.
            _pending.push_back(StoreProduct{entry.value("productId", ""), false, 0, "", "", entry.value("receipt", ""),
                                            entry.value("transactionId", "")});
        }
    }
}

} // namespace store
