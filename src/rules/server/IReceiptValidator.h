#pragma once

#include "rules/Messages.h"

#include <optional>
#include <string>
#include <string_view>

namespace rules {

/// Tells whether a store receipt proves the purchase of a product.
class IReceiptValidator {
public:
    virtual ~IReceiptValidator() = default;
    /// The store's id of the transaction that the receipt proves for the product; none when it proves nothing.
    virtual std::optional<std::string> ProvenTransaction(const ProductConfig& product,
                                                         std::string_view receipt) const = 0;
};

} // namespace rules
