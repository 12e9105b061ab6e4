#pragma once

#include "platform/store/ReceiptSigner.h"
#include "rules/server/IReceiptValidator.h"

namespace monetization {

/// Accepts a receipt only when the store signed it for exactly that product, checked with the store's public key.
class StoreReceiptValidator final : public rules::IReceiptValidator {
public:
    /// Without a key every receipt is refused.
    explicit StoreReceiptValidator(std::optional<store::ReceiptVerifier> verifier) : _verifier(std::move(verifier)) {}

    /// The store's public key from the settings file's "store"."receiptKey". Throws std::invalid_argument when it is
    /// missing or is not a key.
    static StoreReceiptValidator FromSettings(const std::string& settingsText);

    std::optional<std::string> ProvenTransaction(const rules::ProductConfig& product,
                                                 std::string_view receipt) const override;

private:
    std::optional<store::ReceiptVerifier> _verifier;
};

} // namespace monetization
