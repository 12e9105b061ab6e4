#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rules {

/// One entry of an item list as the catalogue writes it: an id with an optional amount range, step and parameter.
struct ItemListEntry {
    std::string id;
    std::int64_t min = 1;
    std::int64_t max = 1;
    std::int64_t step = 1;
    double parameter = 1.0;
};

/// The small text grammars of catalogue values: comma lists, flag texts, enum texts and item-list entries.
class CatalogueText {
public:
    /// Removes every blank, then cuts at commas; empty pieces are kept.
    static std::vector<std::string> SplitCommaList(std::string_view text);

    /// As SplitCommaList, without the pieces that are empty or white space only.
    static std::vector<std::string> SplitCommaListDroppingBlanks(std::string_view text);

    /// "true" or "false" in any case, white space and NUL characters around them allowed.
    static std::optional<bool> ParseFlag(std::string_view text);

    /// A member name (compared as asked) or a signed decimal number that fits 32 bits.
    static std::optional<std::int32_t> ParseEnum(std::string_view text, const std::vector<std::string_view>& names,
                                                 bool ignoreCase);

    /// Every entry of the text, in order; text that is no entry is passed over.
    static std::vector<ItemListEntry> ParseItemListEntries(std::string_view text);
};

} // namespace rules
