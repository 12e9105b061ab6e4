/*
 * Builds a receipt check from the settings' public key and answers with the transaction that a
 * receipt proves for a product. Text that is not JSON fails in the parser with the parser's own
 * exception.
 */
#include "monetization/purchasing/StoreReceiptValidator.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

namespace monetization {

StoreReceiptValidator StoreReceiptValidator::FromSettings(const std::string& settingsText) {
    const auto settings = nlohmann::json::parse(settingsText);
    const auto key = nlohmann::json::json_pointer("/store/receiptKey");
    // Testing the type here makes a number or null under the key fail as the same invalid_argument
    // as an absent one.
    if (!settings.contains(key) || !settings[key].is_string()) {
        throw std::invalid_argument("the settings file has no \"store\".\"receiptKey\" text");
    }
    auto verifier = store::ReceiptVerifier::FromPublicKey(settings[key].get<std::string>());
    if (!verifier) {
        throw std::invalid_argument("the settings' \"store\".\"receiptKey\" is not a public key");
    }
    return StoreReceiptValidator(std::move(verifier));
}

std::optional<std::string> StoreReceiptValidator::ProvenTransaction(const rules::ProductConfig& product,
                                                                    std::string_view receipt) const {
    // An empty receipt or a product without an id proves nothing, so the verifier is not asked.
    if (!_verifier || receipt.empty() || product.id.empty()) {
        return std::nullopt;
    }
    return _verifier->Verify(receipt, product.id);
}

} // namespace monetization
