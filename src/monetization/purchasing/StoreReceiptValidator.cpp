#include "monetization/purchasing/StoreReceiptValidator.h"

#include "platform/store/ReceiptSigner.h"

namespace monetization {

bool StoreReceiptValidator::IsValid(const rules::ProductConfig& product, std::string_view receipt) const {
    if (_signer == nullptr || receipt.empty() || product.id.empty()) {
        return false;
    }
    return _signer->Verify(std::string(receipt), product.id);
}

} // namespace monetization
