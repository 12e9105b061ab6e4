#pragma once

#include "rules/items/Item.h"

#include <string_view>

namespace rules {

/// Turns item texts ("soft#50, hard#1, skin_a") into items; parsing changes nothing and draws nothing.
class ItemParser {
public:
    /// The items of a comma-separated text, in text order; tokens that name nothing are left out.
    static ItemList Parse(std::string_view text, const MetaConfig* config);
    static void Parse(std::string_view text, const MetaConfig* config, ItemList& into);

    /// The item for one token, id or id#amount, with its amount times the multiplier; none when no kind takes it.
    static std::shared_ptr<Item> TryParseToken(std::string_view token, const MetaConfig* config,
                                               std::int64_t multiplier);

    /// The item of the first kind that takes the id, trying currency, item list, part-ticket and skin in turn.
    static std::shared_ptr<Item> CreateItem(const std::string& id, std::int64_t amount, const MetaConfig* config);

    /// Grants each item in order to the profile and answers what they reported as added.
    static ItemList AddItems(const ItemList& items, Profile& profile, const MetaConfig& config, base::IRandom& random);
};

} // namespace rules
