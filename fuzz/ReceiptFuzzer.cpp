// Store receipts: what the store hands back for a purchase, checked before the purchase is granted.

#include "FuzzTarget.h"
#include "monetization/purchasing/StoreReceiptValidator.h"
#include "platform/store/ReceiptSigner.h"

namespace {

// One of the catalogue's products; the seed receipts were made for it.
constexpr const char* Product = "tickets_small";

std::optional<monetization::StoreReceiptValidator> g_validator;

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    g_validator.emplace(store::ReceiptVerifier::FromPublicKey(store::ReceiptSigner::Generate().PublicKey()));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    rules::ProductConfig product;
    product.id = Product;
    // The key is this run's own, made after every input was written: no input can carry its signature.
    if (g_validator->ProvenTransaction(product, fuzz::Text(data, size))) {
        fuzz::Fault("a receipt that this store never signed was accepted");
    }
    return 0;
}
