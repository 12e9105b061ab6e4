/*
 * Turns the short strings found in catalogue values into lists, flags, numbers and item-list
 * entries, keeping no state between calls. The item-list readers share a position: each takes the
 * part it recognises and moves the position past it, or leaves it where it was. Text that does not
 * fit gives an empty optional or is passed over, so it is for the caller to decide whether that is
 * an error.
 */
#include "rules/catalogue/CatalogueText.h"

#include <algorithm>
#include <charconv>
#include <limits>

namespace rules {
namespace {

bool IsBlankOrNul(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r' || c == 0;
}
bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}
// Letters beyond ASCII count as word characters, so ids in any script stay whole.
bool IsWord(char c) {
    // A plain char may be signed, which would make bytes from 0x80 up negative and fail the last
    // comparison.
    const auto u = static_cast<unsigned char>(c);
    return IsDigit(c) || (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || u == '_' || u >= 0x80;
}

char Lower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

// The sizes are compared first because std::equal reads as many characters of b as a has. Letters
// outside ASCII must match byte for byte.
bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return Lower(x) == Lower(y); });
}

std::string_view Trim(std::string_view text, bool (*isTrimmed)(char)) {
    while (!text.empty() && isTrimmed(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && isTrimmed(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

// std::from_chars takes a minus but no plus, so one plus is removed here and "+-5" is refused. The
// number must fill the whole text and fit T: "12x" gives none.
template <typename T> std::optional<T> ParseInteger(std::string_view digits) {
    if (!digits.empty() && digits.front() == '+') {
        digits.remove_prefix(1);
        if (!digits.empty() && digits.front() == '-') {
            return std::nullopt;
        }
    }
    T value{};
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (digits.empty() || error != std::errc{} || end != digits.data() + digits.size()) {
        return std::nullopt;
    }
    return value;
}

std::string_view TakeWhile(std::string_view text, std::size_t& position, bool (*accept)(char)) {
    const std::size_t start = position;
    while (position < text.size() && accept(text[position])) {
        ++position;
    }
    return text.substr(start, position - start);
}

// The optional "#min", "-max" and "|step" parts; the last two exist only after a minimum.
void ReadAmounts(std::string_view text, std::size_t& position, ItemListEntry& entry) {
    if (position + 1 >= text.size() || text[position] != '#' || !IsDigit(text[position + 1])) {
        return;
    }
    ++position;
    // "#5-10|5" gives min 5, max 10 and step 5, while "#5" alone gives 5 for both ends. Digits too
    // large for 64 bits fall back to 1, or to min for the maximum.
    entry.min = ParseInteger<std::int64_t>(TakeWhile(text, position, IsDigit)).value_or(1);
    entry.max = entry.min;
    if (position + 1 < text.size() && text[position] == '-' && IsDigit(text[position + 1])) {
        ++position;
        entry.max = ParseInteger<std::int64_t>(TakeWhile(text, position, IsDigit)).value_or(entry.min);
    }
    if (position + 1 < text.size() && text[position] == '|' && IsDigit(text[position + 1])) {
        ++position;
        entry.step = ParseInteger<std::int64_t>(TakeWhile(text, position, IsDigit)).value_or(1);
    }
}

// The optional "?parameter": digits, optionally a point and more digits.
void ReadParameter(std::string_view text, std::size_t& position, ItemListEntry& entry) {
    if (position + 1 >= text.size() || text[position] != '?' || !IsDigit(text[position + 1])) {
        return;
    }
    const std::size_t start = ++position;
    TakeWhile(text, position, IsDigit);
    if (position < text.size() && text[position] == '.') {
        ++position;
        TakeWhile(text, position, IsDigit);
    }
    double value = 1.0;
    const auto* first = text.data() + start;
    const auto* last = text.data() + position;
    // "?2.5" gives 2.5. A number outside the range of double keeps the default 1.0, though its
    // characters are still consumed.
    if (std::from_chars(first, last, value).ec == std::errc{}) {
        entry.parameter = value;
    }
}

// Reads one entry whose id starts at position; answers false when no id stands there.
bool ReadEntry(std::string_view text, std::size_t& position, std::vector<ItemListEntry>& entries) {
    // Works on a copy, so position stays put when no id is found.
    std::size_t cursor = position;
    const std::string_view id = TakeWhile(text, cursor, IsWord);
    if (id.empty()) {
        return false;
    }
    ItemListEntry entry;
    entry.id = std::string(id);
    ReadAmounts(text, cursor, entry);
    ReadParameter(text, cursor, entry);
    entries.push_back(std::move(entry));
    position = cursor;
    return true;
}

} // namespace

std::vector<std::string> CatalogueText::SplitCommaList(std::string_view text) {
    // Starting with one piece makes an empty text give one empty piece, and "a,,b" give "a", ""
    // and "b".
    std::vector<std::string> pieces(1);
    for (const char c : text) {
        if (c == ',') {
            pieces.emplace_back();
        } else if (c != ' ') {
            pieces.back().push_back(c);
        }
    }
    return pieces;
}

std::vector<std::string> CatalogueText::SplitCommaListDroppingBlanks(std::string_view text) {
    auto pieces = SplitCommaList(text);
    // Spaces are already gone by now; the trim catches pieces made of tabs or line breaks. Pieces
    // that stay are not trimmed.
    std::erase_if(pieces, [](const std::string& piece) { return Trim(piece, IsSpace).empty(); });
    return pieces;
}

std::optional<bool> CatalogueText::ParseFlag(std::string_view text) {
    for (const std::string_view candidate : {text, Trim(text, IsBlankOrNul)}) {
        if (EqualsIgnoringCase(candidate, "true")) {
            return true;
        }
        if (EqualsIgnoringCase(candidate, "false")) {
            return false;
        }
    }
    return std::nullopt;
}

std::optional<std::int32_t> CatalogueText::ParseEnum(std::string_view text, const std::vector<std::string_view>& names,
                                                     bool ignoreCase) {
    text = Trim(text, IsSpace);
    if (text.empty()) {
        return std::nullopt;
    }
    // A leading digit or sign settles that the text is a number, so "2x" gives none without a look
    // at the names.
    if (IsDigit(text.front()) || text.front() == '+' || text.front() == '-') {
        return ParseInteger<std::int32_t>(text);
    }
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (ignoreCase ? EqualsIgnoringCase(text, names[i]) : text == names[i]) {
            // The value is the name's place in the list, so the order of the list matters.
            return static_cast<std::int32_t>(i);
        }
    }
    return std::nullopt;
}

std::vector<ItemListEntry> CatalogueText::ParseItemListEntries(std::string_view text) {
    std::vector<ItemListEntry> entries;
    std::size_t position = 0;
    if (ReadEntry(text, position, entries) && position == text.size()) {
        return entries;
    }
    // Every further entry begins at a comma followed by any white space.
    while (position < text.size()) {
        if (text[position] != ',') {
            ++position;
            continue;
        }
        // In "a#2, b?3" the first read stops at the comma, the blank after it is skipped and b is
        // read with parameter 3.
        std::size_t cursor = position + 1;
        TakeWhile(text, cursor, IsSpace);
        if (!ReadEntry(text, cursor, entries)) {
            // Stepping over just this comma lets the next one be tried, as in "a,,b".
            ++position;
            continue;
        }
        position = cursor;
    }
    return entries;
}

} // namespace rules
