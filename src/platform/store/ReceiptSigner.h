#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace store {

/// Signs and checks sandbox receipts with a key pair made on first use and kept in a folder, readable by its
/// owner only.
class ReceiptSigner {
public:
    /// Loads the key pair from the folder, making and storing one when there is none; none when that fails.
    static std::optional<ReceiptSigner> Open(const std::filesystem::path& folder);

    /// A receipt for one transaction of one product.
    std::string MakeReceipt(const std::string& productId, const std::string& transactionId) const;

    /// Whether the receipt carries a good signature of this key for exactly this product.
    bool Verify(const std::string& receipt, const std::string& productId) const;

private:
    ReceiptSigner(std::string publicKey, std::string secretKey)
        : _publicKey(std::move(publicKey)), _secretKey(std::move(secretKey)) {}

    std::string _publicKey;
    std::string _secretKey;
};

} // namespace store
