/*
 * Turns a script value into text, a boolean, a number or a condition, judging by the type it
 * holds. The number readers pass text through ParseNumber and then convert its result, so text and
 * real numbers follow the same rules. A reading that does not fit gives an empty optional instead
 * of throwing.
 */
#include "platform/script/Value.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace script {

std::string Value::ToText() const {
    if (IsBool()) {
        return Bool() ? "true" : "false";
    }
    if (IsInteger()) {
        return std::to_string(Integer());
    }
    if (IsDecimal()) {
        char buffer[64];
        // Writes the shortest digits that read back to the same double: 0.5 gives "0.5" and 2.0
        // gives "2", with no fraction.
        auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, Decimal());
        return error == std::errc{} ? std::string(buffer, end) : std::string("0");
    }
    if (IsText()) {
        return Text();
    }
    return {};
}

std::optional<bool> Value::AsBool() const {
    if (IsBool()) {
        return Bool();
    }
    if (IsText()) {
        if (Text() == "true" || Text() == "True") {
            return true;
        }
        if (Text() == "false" || Text() == "False") {
            return false;
        }
    }
    return std::nullopt;
}

std::optional<std::int64_t> Value::AsInteger() const {
    if (IsInteger()) {
        return Integer();
    }
    if (IsDecimal()) {
        double value = Decimal();
        // The bounds keep the conversion defined: 2^63 itself does not fit.
        constexpr double limit = 9223372036854775808.0;
        if (std::isfinite(value) && std::trunc(value) == value && value >= -limit && value < limit) {
            return static_cast<std::int64_t>(value);
        }
        return std::nullopt;
    }
    if (IsText()) {
        auto number = ParseNumber(Text());
        // ParseNumber yields only integers and decimals, so this goes one level deep: "12.0"
        // parses as a decimal and comes out as 12, "12.5" as nothing.
        return number ? number->AsInteger() : std::nullopt;
    }
    return std::nullopt;
}

std::optional<double> Value::AsDecimal() const {
    if (IsInteger()) {
        return static_cast<double>(Integer());
    }
    if (IsDecimal()) {
        return Decimal();
    }
    if (IsText()) {
        auto number = ParseNumber(Text());
        return number ? number->AsDecimal() : std::nullopt;
    }
    return std::nullopt;
}

bool Value::IsTruthy() const {
    if (IsBool()) {
        return Bool();
    }
    if (IsInteger()) {
        return Integer() != 0;
    }
    if (IsDecimal()) {
        return Decimal() != 0.0;
    }
    if (IsText()) {
        // The text "0" passes, since text is not read as a number here.
        return !Text().empty() && Text() != "false" && Text() != "False";
    }
    return false;
}

std::optional<Value> Value::ParseNumber(std::string_view text) {
    if (text.empty()) {
        return std::nullopt;
    }
    const char* begin = text.data();
    const char* end = text.data() + text.size();
    // from_chars takes no leading '+'; writers do write one.
    if (*begin == '+' && text.size() > 1 && *(begin + 1) != '-') {
        ++begin;
    }
    std::int64_t integer = 0;
    // The whole text must be used up, so "0.25" stops at the point and moves on to the decimal
    // attempt. So does a whole number too large for 64 bits.
    if (auto [last, error] = std::from_chars(begin, end, integer); error == std::errc{} && last == end) {
        return Value(integer);
    }
    double decimal = 0;
    // Fixed format takes no exponent: "1e3" stops at the e and is no number. The finite check
    // turns away "inf" and "nan".
    if (auto [last, error] = std::from_chars(begin, end, decimal, std::chars_format::fixed);
        error == std::errc{} && last == end && std::isfinite(decimal)) {
        return Value(decimal);
    }
    return std::nullopt;
}

} // namespace script
