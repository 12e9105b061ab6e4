#pragma once

#include <string>

namespace monetization {

/// A price as a tile shows it: the amount, its text and the currency code (or currency name).
struct ProductPrice {
    double amount = 0;
    std::string text;
    std::string currencyCode;

    bool operator==(const ProductPrice&) const = default;
};

} // namespace monetization
