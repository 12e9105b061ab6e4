#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace store {

/// Signs the receipts of store purchases. The sandbox store signs with a test key: a real store keeps its signing
/// key on its own servers, and a game only ever holds the public half (see `ReceiptVerifier`).
class ReceiptSigner {
public:
    /// From a secret key in base64 (64 bytes: the seed, then the public key); none when the text is not a whole key,
    /// for instance when a bit of it has flipped, since a damaged key would sign receipts that no one accepts.
    static std::optional<ReceiptSigner> FromSecretKey(std::string_view base64);
    /// A fresh key pair of its own, which no one else can sign for.
    static ReceiptSigner Generate();

    /// A receipt for one transaction of one product; the signature covers both.
    std::string MakeReceipt(const std::string& productId, const std::string& transactionId) const;
    /// The public half, in base64, as a game's settings hold it.
    std::string PublicKey() const;
    std::string SecretKey() const;

private:
    explicit ReceiptSigner(std::string secretKey) : _secretKey(std::move(secretKey)) {}

    std::string _secretKey;
};

/// Checks store receipts with the store's public key, which ships with the game.
class ReceiptVerifier {
public:
    /// From a public key in base64; none when the text is not one.
    static std::optional<ReceiptVerifier> FromPublicKey(std::string_view base64);

    /// The transaction that the receipt proves when it carries a good signature of this key for exactly this
    /// product; none otherwise.
    std::optional<std::string> Verify(std::string_view receipt, std::string_view productId) const;

private:
    explicit ReceiptVerifier(std::string publicKey) : _publicKey(std::move(publicKey)) {}

    std::string _publicKey;
};

} // namespace store
