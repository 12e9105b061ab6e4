#include "platform/store/ReceiptSigner.h"

#include "base/DurableFile.h"
#include "base/Log.h"

#include <fcntl.h>
#include <nlohmann/json.hpp>
#include <sodium.h>
#include <system_error>
#include <unistd.h>

namespace store {
namespace {

constexpr const char* KeyFile = "receipt-signing.key";

std::string Signed(const std::string& productId, const std::string& transactionId) {
    return productId + '\n' + transactionId;
}

std::string ToBase64(const std::string& bytes) {
    std::string text(sodium_base64_encoded_len(bytes.size(), sodium_base64_VARIANT_ORIGINAL), '\0');
    sodium_bin2base64(text.data(), text.size(), reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(),
                      sodium_base64_VARIANT_ORIGINAL);
    text.resize(text.size() - 1); // the terminating zero
    return text;
}

std::optional<std::string> FromBase64(const std::string& text, std::size_t expected) {
    std::string bytes(expected, '\0');
    std::size_t length = 0;
    if (sodium_base642bin(reinterpret_cast<unsigned char*>(bytes.data()), bytes.size(), text.data(), text.size(),
                          nullptr, &length, nullptr, sodium_base64_VARIANT_ORIGINAL) != 0 ||
        length != expected) {
        return std::nullopt;
    }
    return bytes;
}

/// The secret key is written once, by hand rather than through the durable writer, so that it is never readable by
/// anyone but its owner, not even for a moment.
bool StoreSecretKey(const std::filesystem::path& file, const std::string& secretKey) {
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) {
        return false;
    }
    const bool written =
        ::write(fd, secretKey.data(), secretKey.size()) == static_cast<ssize_t>(secretKey.size()) && ::fsync(fd) == 0;
    ::close(fd);
    if (!written) {
        std::filesystem::remove(file);
    }
    return written;
}

} // namespace

std::optional<ReceiptSigner> ReceiptSigner::Open(const std::filesystem::path& folder) {
    if (sodium_init() < 0) {
        base::log::Error("[ReceiptSigner] the signing library could not start");
        return std::nullopt;
    }
    const auto file = folder / KeyFile;
    const auto stored = base::DurableFile::Read(file);
    std::string secretKey;
    if (stored.ok && stored.content.size() == crypto_sign_SECRETKEYBYTES) {
        secretKey = stored.content;
    } else {
        if (stored.exists) {
            base::log::Error("[ReceiptSigner] the signing key in {} is unusable", file.string());
            return std::nullopt;
        }
        std::string publicKey(crypto_sign_PUBLICKEYBYTES, '\0');
        secretKey.assign(crypto_sign_SECRETKEYBYTES, '\0');
        crypto_sign_keypair(reinterpret_cast<unsigned char*>(publicKey.data()),
                            reinterpret_cast<unsigned char*>(secretKey.data()));
        std::error_code error;
        std::filesystem::create_directories(folder, error);
        if (!StoreSecretKey(file, secretKey)) {
            base::log::Error("[ReceiptSigner] cannot store a signing key in {}", folder.string());
            return std::nullopt;
        }
    }
    std::string publicKey(crypto_sign_PUBLICKEYBYTES, '\0');
    crypto_sign_ed25519_sk_to_pk(reinterpret_cast<unsigned char*>(publicKey.data()),
                                 reinterpret_cast<const unsigned char*>(secretKey.data()));
    return ReceiptSigner(std::move(publicKey), std::move(secretKey));
}

std::string ReceiptSigner::MakeReceipt(const std::string& productId, const std::string& transactionId) const {
    const std::string message = Signed(productId, transactionId);
    std::string signature(crypto_sign_BYTES, '\0');
    crypto_sign_detached(reinterpret_cast<unsigned char*>(signature.data()), nullptr,
                         reinterpret_cast<const unsigned char*>(message.data()), message.size(),
                         reinterpret_cast<const unsigned char*>(_secretKey.data()));
    return nlohmann::json{{"Store", "Sandbox"},
                          {"ProductId", productId},
                          {"TransactionId", transactionId},
                          {"Signature", ToBase64(signature)}}
        .dump();
}

bool ReceiptSigner::Verify(const std::string& receipt, const std::string& productId) const {
    const auto json = nlohmann::json::parse(receipt, nullptr, false);
    if (!json.is_object()) {
        return false;
    }
    const auto text = [&](const char* key) {
        return json.contains(key) && json[key].is_string() ? json[key].get<std::string>() : std::string();
    };
    if (text("ProductId") != productId || productId.empty() || text("TransactionId").empty()) {
        return false;
    }
    const auto signature = FromBase64(text("Signature"), crypto_sign_BYTES);
    if (!signature) {
        return false;
    }
    const std::string message = Signed(productId, text("TransactionId"));
    return crypto_sign_verify_detached(reinterpret_cast<const unsigned char*>(signature->data()),
                                       reinterpret_cast<const unsigned char*>(message.data()), message.size(),
                                       reinterpret_cast<const unsigned char*>(_publicKey.data())) == 0;
}

} // namespace store
