#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace rules {

/// One record of a catalogue array, read by property name: the exactly named key first, else a key that matches
/// without regard to case. A JSON null counts as a missing key. Errors name the array, the record and the property.
class JsonRecord {
public:
    JsonRecord(const nlohmann::json& object, std::string_view arrayName, std::size_t index, std::string_view idKey);

    /// A text that must be present.
    std::string Text(std::string_view key) const;
    /// A text, or none when missing.
    std::optional<std::string> OptionalText(std::string_view key) const;
    /// A text, or the empty text when missing.
    std::string TextOrEmpty(std::string_view key) const { return OptionalText(key).value_or(std::string()); }
    /// A number that fits 32 bits, 0 when missing.
    std::int32_t Integer(std::string_view key) const;
    /// A price or a cost: a number that fits 32 bits and is not below 0, 0 when missing.
    std::int32_t Amount(std::string_view key) const;
    /// A JSON boolean, false when missing.
    bool Flag(std::string_view key) const;

    /// The record's place in the file, for error messages.
    std::string Describe() const;

    /// The member of an object under the key, matched the same way; none when missing or null.
    static const nlohmann::json* Find(const nlohmann::json& object, std::string_view key);

private:
    [[noreturn]] void Fail(std::string_view key, std::string_view problem) const;

    const nlohmann::json& _object;
    std::string_view _arrayName;
    std::size_t _index;
    std::string_view _idKey;
};

} // namespace rules
