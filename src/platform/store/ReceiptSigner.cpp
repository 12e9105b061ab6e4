/*
 * Makes and checks purchase receipts with detached Ed25519 signatures from libsodium. A receipt is
 * JSON text that carries a product id, a transaction id and a base64 signature; the signing and
 * the checking side build the signed message with the same helper, so their bytes agree. Objects
 * come only from the static factories, which start the library and insist on a key of full length
 * before the private constructors run. The other methods therefore pass key buffers without a
 * length.
 */
#include "platform/store/ReceiptSigner.h"

#include <nlohmann/json.hpp>
#include <sodium.h>
#include <stdexcept>

namespace store {
namespace {

// `sodium_init` answers 1 when the library already runs, so each factory may call this again; only
// a negative answer is a failure.
void StartLibrary() {
    if (sodium_init() < 0) {
        throw std::runtime_error("the signing library could not start");
    }
}

const unsigned char* Bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

// Chosen for a non-const string that libsodium fills; const strings and views take the read-only
// overload above.
unsigned char* Bytes(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

/// What the signature covers: the product and the transaction, so that neither can be changed.
std::string Signed(std::string_view productId, std::string_view transactionId) {
    // The line break keeps the ids apart: without it "gems1" with "2x" and "gems" with "12x" would
    // both sign "gems12x". Changing this format invalidates receipts already issued.
    return std::string(productId) + '\n' + std::string(transactionId);
}

std::string ToBase64(const std::string& bytes) {
    // The computed length counts a terminating zero: a 64-byte signature needs 88 characters plus
    // one, so 89 are allocated and 88 returned.
    std::string text(sodium_base64_encoded_len(bytes.size(), sodium_base64_VARIANT_ORIGINAL), '\0');
    sodium_bin2base64(text.data(), text.size(), Bytes(bytes), bytes.size(), sodium_base64_VARIANT_ORIGINAL);
    text.resize(text.size() - 1); // the terminating zero
    return text;
}

// Accepts only text that decodes to exactly `expected` bytes. Because `end` is passed, the decoder
// stops at a foreign character without failing, so a trailing line break is caught by comparing
// `end` with the end of the text.
std::optional<std::string> FromBase64(std::string_view text, std::size_t expected) {
    std::string bytes(expected, '\0');
    std::size_t length = 0;
    const char* end = nullptr;
    if (sodium_base642bin(Bytes(bytes), bytes.size(), text.data(), text.size(), nullptr, &length, &end,
                          sodium_base64_VARIANT_ORIGINAL) != 0 ||
        length != expected || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return bytes;
}

} // namespace

std::optional<ReceiptSigner> ReceiptSigner::FromSecretKey(std::string_view base64) {
    StartLibrary();
    const auto bytes = FromBase64(base64, crypto_sign_SECRETKEYBYTES);
    if (!bytes) {
        return std::nullopt;
    }
    // The key holds its seed and its public half: both must still belong together.
    std::string publicKey(crypto_sign_PUBLICKEYBYTES, '\0');
    std::string secretKey(crypto_sign_SECRETKEYBYTES, '\0');
    // The seed is the first 32 of the 64 bytes, so the whole key can be passed. The pair derived
    // from it is laid out the same way, and damage to either half shows in the comparison.
    crypto_sign_seed_keypair(Bytes(publicKey), Bytes(secretKey), Bytes(*bytes));
    if (sodium_memcmp(secretKey.data(), bytes->data(), secretKey.size()) != 0) {
        return std::nullopt;
    }
    return ReceiptSigner(std::move(secretKey));
}

ReceiptSigner ReceiptSigner::Generate() {
    StartLibrary();
    std::string publicKey(crypto_sign_PUBLICKEYBYTES, '\0');
    std::string secretKey(crypto_sign_SECRETKEYBYTES, '\0');
    crypto_sign_keypair(Bytes(publicKey), Bytes(secretKey));
    return ReceiptSigner(std::move(secretKey));
}

std::string ReceiptSigner::MakeReceipt(const std::string& productId, const std::string& transactionId) const {
    const std::string message = Signed(productId, transactionId);
    std::string signature(crypto_sign_BYTES, '\0');
    // The length output is null because a detached signature has a fixed size. It covers the two
    // ids, not the JSON, so key order and spacing in the receipt do not matter.
    crypto_sign_detached(Bytes(signature), nullptr, Bytes(message), message.size(), Bytes(_secretKey));
    return nlohmann::json{{"Store", "Sandbox"},
                          {"ProductId", productId},
                          {"TransactionId", transactionId},
                          {"Signature", ToBase64(signature)}}
        .dump();
}

std::string ReceiptSigner::PublicKey() const {
    std::string publicKey(crypto_sign_PUBLICKEYBYTES, '\0');
    crypto_sign_ed25519_sk_to_pk(Bytes(publicKey), Bytes(_secretKey));
    return ToBase64(publicKey);
}

std::string ReceiptSigner::SecretKey() const {
    return ToBase64(_secretKey);
}

std::optional<ReceiptVerifier> ReceiptVerifier::FromPublicKey(std::string_view base64) {
    StartLibrary();
    auto bytes = FromBase64(base64, crypto_sign_PUBLICKEYBYTES);
    return bytes ? std::optional(ReceiptVerifier(std::move(*bytes))) : std::nullopt;
}

std::optional<std::string> ReceiptVerifier::Verify(std::string_view receipt, std::string_view productId) const {
    const auto json = nlohmann::json::parse(receipt, nullptr, false);
    if (!json.is_object()) {
        return std::nullopt;
    }
    // A field that is missing or not a string reads as empty, which the checks below turn into no
    // result instead of an exception.
    const auto text = [&](const char* key) {
        const auto found = json.find(key);
        return found != json.end() && found->is_string() ? found->get<std::string>() : std::string();
    };
    const std::string transactionId = text("TransactionId");
    // An empty `productId` is refused first, since it would otherwise equal the empty text of a
    // receipt without a product.
    if (productId.empty() || text("ProductId") != productId || transactionId.empty()) {
        return std::nullopt;
    }
    const auto signature = FromBase64(text("Signature"), crypto_sign_BYTES);
    if (!signature) {
        return std::nullopt;
    }
    const std::string message = Signed(productId, transactionId);
    if (crypto_sign_verify_detached(Bytes(*signature), Bytes(message), message.size(), Bytes(_publicKey)) != 0) {
        return std::nullopt;
    }
    return transactionId;
}

} // namespace store
