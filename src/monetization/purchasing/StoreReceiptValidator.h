#pragma once

#include "rules/server/IReceiptValidator.h"

namespace store {
class ReceiptSigner;
}

namespace monetization {

/// Accepts a receipt only when the store signed it for exactly that product.
class StoreReceiptValidator final : public rules::IReceiptValidator {
public:
    /// Without a signer every receipt is refused.
    explicit StoreReceiptValidator(const store::ReceiptSigner* signer) : _signer(signer) {}

    bool IsValid(const rules::ProductConfig& product, std::string_view receipt) const override;

private:
    const store::ReceiptSigner* _signer;
};

} // namespace monetization
