#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace script {

/// A script variable's value: nothing, a boolean, a whole number, a decimal or a text.
class Value {
public:
    Value() = default;
    Value(bool value) : _data(value) {}
    Value(int value) : _data(std::int64_t{value}) {}
    Value(std::int64_t value) : _data(value) {}
    Value(double value) : _data(value) {}
    Value(std::string value) : _data(std::move(value)) {}
    Value(std::string_view value) : _data(std::string(value)) {}
    Value(const char* value) : _data(std::string(value)) {}

    bool IsNone() const { return std::holds_alternative<std::monostate>(_data); }
    bool IsBool() const { return std::holds_alternative<bool>(_data); }
    bool IsInteger() const { return std::holds_alternative<std::int64_t>(_data); }
    bool IsDecimal() const { return std::holds_alternative<double>(_data); }
    bool IsText() const { return std::holds_alternative<std::string>(_data); }
    bool IsNumber() const { return IsInteger() || IsDecimal(); }

    /// The value as a line of script shows it: "true", "12", "0.5", the text itself, or "" for nothing.
    std::string ToText() const;
    /// A boolean, or a text reading "true" or "false"; anything else reads as nothing.
    std::optional<bool> AsBool() const;
    /// A whole number, a decimal without fraction, or a text holding one; anything else reads as nothing.
    std::optional<std::int64_t> AsInteger() const;
    /// Any number, or a text holding one.
    std::optional<double> AsDecimal() const;
    /// Whether a condition holding this value passes: true, a non-zero number, a non-empty text.
    bool IsTruthy() const;

    const std::string& Text() const { return std::get<std::string>(_data); }
    bool Bool() const { return std::get<bool>(_data); }
    std::int64_t Integer() const { return std::get<std::int64_t>(_data); }
    double Decimal() const { return std::get<double>(_data); }

    /// Reads a number written as script text ("12", "-3", "0.25"); nothing when the text is no number.
    static std::optional<Value> ParseNumber(std::string_view text);

    friend bool operator==(const Value&, const Value&) = default;

private:
    std::variant<std::monostate, bool, std::int64_t, double, std::string> _data;
};

} // namespace script
