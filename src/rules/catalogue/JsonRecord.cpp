/*
 * Reads typed properties out of one JSON object and turns a value that breaks the reader's rule
 * into a CatalogueError. The typed readers look the key up with Find and report through Fail,
 * whose message starts with the place that Describe gives. A record holds a reference and views,
 * so the JSON and the names passed in must outlive it.
 */
#include "rules/catalogue/JsonRecord.h"

#include "rules/catalogue/CatalogueError.h"

#include <algorithm>
#include <fmt/format.h>
#include <limits>

namespace rules {
namespace {

char Lower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return Lower(x) == Lower(y); });
}

} // namespace

JsonRecord::JsonRecord(const nlohmann::json& object, std::string_view arrayName, std::size_t index,
                       std::string_view idKey)
    : _object(object), _arrayName(arrayName), _index(index), _idKey(idKey) {}

const nlohmann::json* JsonRecord::Find(const nlohmann::json& object, std::string_view key) {
    const nlohmann::json* found = nullptr;
    if (const auto exact = object.find(key); exact != object.end()) {
        found = &*exact;
    } else {
        for (const auto& [name, value] : object.items()) {
            if (EqualsIgnoringCase(name, key)) {
                found = &value;
                break;
            }
        }
    }
    // A null under the exact key ends the search: in {"Id": null, "id": "x"} the key "Id" counts
    // as missing.
    return (found && !found->is_null()) ? found : nullptr;
}

std::string JsonRecord::Text(std::string_view key) const {
    auto text = OptionalText(key);
    if (!text) {
        Fail(key, "is missing");
    }
    return std::move(*text);
}

std::optional<std::string> JsonRecord::OptionalText(std::string_view key) const {
    const auto* value = Find(_object, key);
    if (!value) {
        return std::nullopt;
    }
    if (!value->is_string()) {
        Fail(key, "must be a text");
    }
    return value->get<std::string>();
}

std::int32_t JsonRecord::Integer(std::string_view key) const {
    const auto* value = Find(_object, key);
    if (!value) {
        return 0;
    }
    if (value->is_number_integer()) {
        // The parser stores numbers without a minus sign as unsigned. Reading 18446744073709551615
        // as signed would give -1 and pass, hence the separate range checks.
        if (value->is_number_unsigned()) {
            const auto number = value->get<std::uint64_t>();
            if (number <= static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())) {
                return static_cast<std::int32_t>(number);
            }
        } else {
            const auto number = value->get<std::int64_t>();
            if (number >= std::numeric_limits<std::int32_t>::min() &&
                number <= std::numeric_limits<std::int32_t>::max()) {
                return static_cast<std::int32_t>(number);
            }
        }
    }
    // Out-of-range numbers, texts and numbers written with a fraction, even 5.0, all end here.
    Fail(key, "must be a whole number that fits 32 bits");
}

std::int32_t JsonRecord::Amount(std::string_view key) const {
    const std::int32_t amount = Integer(key);
    if (amount < 0) {
        // Paying a negative amount would hand the player currency.
        Fail(key, fmt::format("must not be negative, not {}", amount));
    }
    return amount;
}

bool JsonRecord::Flag(std::string_view key) const {
    const auto* value = Find(_object, key);
    if (!value) {
        return false;
    }
    if (!value->is_boolean()) {
        Fail(key, "must be true or false");
    }
    return value->get<bool>();
}

std::string JsonRecord::Describe() const {
    const auto* id = Find(_object, _idKey);
    // An id that is missing or not a text is left out instead of failing, because this runs while
    // another error is being built.
    if (id && id->is_string()) {
        return fmt::format("\"{}\" record {} (\"{}\")", _arrayName, _index, id->get_ref<const std::string&>());
    }
    return fmt::format("\"{}\" record {}", _arrayName, _index);
}

// A typical message is: "paidAnswers" record 2 ("a1"): "Cost" must not be negative, not -5.
void JsonRecord::Fail(std::string_view key, std::string_view problem) const {
    throw CatalogueError(fmt::format("{}: \"{}\" {}", Describe(), key, problem));
}

} // namespace rules
