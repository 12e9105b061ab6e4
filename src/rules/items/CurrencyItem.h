#pragma once

#include "rules/items/Item.h"

#include <array>
#include <optional>
#include <string_view>

namespace rules {

/// An amount of one currency, added to its balance.
class CurrencyItem final : public Item {
public:
    /// The lower-cased names of the currencies, in value order.
    static constexpr std::array<std::string_view, 3> CurrencyNames = {"none", "soft", "hard"};

    CurrencyItem(std::string id, std::int64_t amount, CurrencyId currencyId)
        : Item(std::move(id), amount), _currencyId(currencyId) {}

    /// The currency an id names, compared without regard to case.
    static std::optional<CurrencyId> Parse(std::string_view id);

    CurrencyId currencyId() const { return _currencyId; }

    void AddToProfile(GrantContext& context) const override;
    std::shared_ptr<Item> Clone() const override { return std::make_shared<CurrencyItem>(*this); }

private:
    CurrencyId _currencyId;
};

} // namespace rules
