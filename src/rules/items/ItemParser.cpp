/*
 * Reads item texts into items and applies items to a profile. A text is split at commas, each
 * trimmed token is split at its first '#' into id and amount, and CreateItem picks the class by
 * asking the kinds in a fixed order. AddItems then runs the items one after another against one
 * shared GrantContext, which collects what they report. List items come back to TryParseToken at
 * grant time for their own entries.
 */
#include "rules/items/ItemParser.h"

#include "rules/Saturating.h"
#include "rules/items/CurrencyItem.h"
#include "rules/items/ListItem.h"
#include "rules/items/PartTicketItem.h"
#include "rules/items/UnitSkinItem.h"

#include <charconv>

namespace rules {
namespace {

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsSpace(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsSpace(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

// A signed decimal with white space around it; anything else reads as 0.
std::int64_t ReadAmount(std::string_view text) {
    text = Trim(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    std::uint64_t magnitude = 0;
    // For an unsigned type from_chars accepts no minus sign, which is why the sign was taken off
    // above. Text left after the digits, or a value beyond 64 bits, gives 0.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), magnitude);
    if (text.empty() || error != std::errc{} || end != text.data() + text.size()) {
        return 0;
    }
    constexpr auto limit = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
    if (!negative) {
        return magnitude <= limit ? static_cast<std::int64_t>(magnitude) : 0;
    }
    if (magnitude <= limit) {
        return -static_cast<std::int64_t>(magnitude);
    }
    // The lowest int64 has a magnitude one above the highest, so it cannot be made by negating a
    // positive int64.
    return magnitude == limit + 1 ? std::numeric_limits<std::int64_t>::min() : 0;
}

} // namespace

ItemList ItemParser::Parse(std::string_view text, const MetaConfig* config) {
    ItemList items;
    Parse(text, config, items);
    return items;
}

void ItemParser::Parse(std::string_view text, const MetaConfig* config, ItemList& into) {
    while (true) {
        const std::size_t comma = text.find(',');
        const std::string_view token = Trim(text.substr(0, comma));
        if (!token.empty()) {
            if (auto item = TryParseToken(token, config, 1)) {
                into.push_back(std::move(item));
            }
        }
        // Checked after the token is handled, so the text behind the last comma is read too.
        if (comma == std::string_view::npos) {
            return;
        }
        text.remove_prefix(comma + 1);
    }
}

std::shared_ptr<Item> ItemParser::TryParseToken(std::string_view token, const MetaConfig* config,
                                                std::int64_t multiplier) {
    const std::size_t hash = token.find('#');
    std::int64_t amount = 1;
    if (hash != std::string_view::npos) {
        const std::string_view rest = token.substr(hash + 1);
        // A second '#' ends the amount: soft#5#7 gives 5, soft# gives 0 and plain soft keeps 1.
        amount = ReadAmount(rest.substr(0, rest.find('#')));
    }
    return CreateItem(std::string(token.substr(0, hash)), Saturating::Multiply(amount, multiplier), config);
}

std::shared_ptr<Item> ItemParser::CreateItem(const std::string& id, std::int64_t amount, const MetaConfig* config) {
    // The order decides when an id fits several kinds: a list whose id holds PartTicket is still a
    // list. Without a config only currencies and part-tickets can come out.
    if (const auto currency = CurrencyItem::Parse(id)) {
        return std::make_shared<CurrencyItem>(id, amount, *currency);
    }
    if (ListItem::Names(id, config)) {
        return std::make_shared<ListItem>(id, amount);
    }
    if (PartTicketItem::Names(id)) {
        return std::make_shared<PartTicketItem>(id, amount);
    }
    if (UnitSkinItem::Names(id, config)) {
        return std::make_shared<UnitSkinItem>(id, amount);
    }
    return nullptr;
}

ItemList ItemParser::AddItems(const ItemList& items, Profile& profile, const MetaConfig& config,
                              base::IRandom& random) {
    ItemList added;
    GrantContext context{profile, config, added, random};
    for (const auto& item : items) {
        item->AddToProfile(context);
    }
    return added;
}

} // namespace rules
