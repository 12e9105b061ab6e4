/*
 * Maps an id text to a currency by its place in CurrencyNames, and grants by adding the amount to
 * that currency's balance in the profile.
 */
#include "rules/items/CurrencyItem.h"

#include "rules/Saturating.h"

#include <algorithm>

namespace rules {

std::optional<CurrencyId> CurrencyItem::Parse(std::string_view id) {
    const auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
    for (std::size_t value = 0; value < CurrencyNames.size(); ++value) {
        const std::string_view name = CurrencyNames[value];
        // Only the id is lower-cased, so the entries of CurrencyNames must stay lower-case to
        // match; "HARD" gives index 2.
        if (id.size() == name.size() &&
            std::equal(id.begin(), id.end(), name.begin(), [&](char a, char b) { return lower(a) == b; })) {
            return static_cast<CurrencyId>(value);
        }
    }
    return std::nullopt;
}

void CurrencyItem::AddToProfile(GrantContext& context) const {
    const auto key = static_cast<std::int32_t>(_currencyId);
    auto& currencies = context.profile.currencies;
    if (auto* balance = currencies.TryGet(key)) {
        *balance = Saturating::Add(*balance, Amount());
    } else {
        // A currency without a balance starts at the amount.
        currencies.Add(key, Amount());
    }
    context.added.push_back(Clone());
}

} // namespace rules
