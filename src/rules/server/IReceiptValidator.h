#pragma once

#include "rules/Messages.h"

#include <string_view>

namespace rules {

/// Tells whether a store receipt proves the purchase of a product.
class IReceiptValidator {
public:
    virtual ~IReceiptValidator() = default;
    virtual bool IsValid(const ProductConfig& product, std::string_view receipt) const = 0;
};

} // namespace rules
