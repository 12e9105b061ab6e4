// Store receipts: what the store hands back for a purchase, checked before the purchase is granted.

#include "FuzzTarget.h"
#include "monetization/purchasing/StoreReceiptValidator.h"
#include "platform/store/ReceiptSigner.h"

namespace {

// One of the catalogue's products; the seed receipts were made for it.
constexpr const char* Product = "tickets_small";

std::optional<store::ReceiptSigner> g_signer;

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    g_signer = store::ReceiptSigner::Open(fuzz::ScratchFolder() / "store");
    if (!g_signer) {
        fuzz::Fault("no signing key");
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    rules::ProductConfig product;
    product.id = Product;
    const monetization::StoreReceiptValidator validator(&*g_signer);
    // The key is this run's own, made after every input was written: no input can carry its signature.
    if (validator.IsValid(product, fuzz::Text(data, size))) {
        fuzz::Fault("a receipt that this store never signed was accepted");
    }
    return 0;
}
