/*
 * Turns the text of a script argument into a typed value. Assign is the way in: it drops empty
 * text for types other than text, hands the rest to the type's Read and marks the parameter as
 * given. A Read that cannot use its text throws ExpressionError through Refuse.
 */
#include "platform/script/Parameter.h"

#include "platform/script/Command.h"
#include "platform/script/Expression.h"

#include <fmt/format.h>
#include <limits>

namespace script {

Parameter::Parameter(Command& owner, std::string name) : _name(std::move(name)) {
    owner.AddParameter(*this);
}

void Parameter::Assign(std::string_view text) {
    // A number or flag that a variable left empty reads as left out.
    if (text.empty() && TypeName() != "text") {
        return;
    }
    Read(text);
    // Reached only when Read did not throw, so refused text leaves HasValue false.
    _given = true;
}

namespace {

[[noreturn]] void Refuse(std::string_view text, std::string_view type) {
    throw ExpressionError(fmt::format("\"{}\" is no {}", text, type));
}

} // namespace

void IntegerParameter::Read(std::string_view text) {
    auto number = script::Value::ParseNumber(text);
    auto integer = number ? number->AsInteger() : std::nullopt;
    // Checked before the cast, so 2147483648 is refused instead of being narrowed to another
    // number.
    if (!integer || *integer < std::numeric_limits<std::int32_t>::min() ||
        *integer > std::numeric_limits<std::int32_t>::max()) {
        Refuse(text, TypeName());
    }
    _value = static_cast<std::int32_t>(*integer);
}

void DecimalParameter::Read(std::string_view text) {
    auto number = script::Value::ParseNumber(text);
    if (!number) {
        Refuse(text, TypeName());
    }
    _value = *number->AsDecimal();
}

void BooleanParameter::Read(std::string_view text) {
    auto flag = script::Value(text).AsBool();
    if (!flag) {
        Refuse(text, TypeName());
    }
    _value = *flag;
}

void DecimalListParameter::Read(std::string_view text) {
    std::vector<std::optional<double>> values;
    std::size_t start = 0;
    // The bound is inclusive so that a trailing comma yields a last, empty part: after "30" start
    // is 3, the size of "30,", and one unset entry follows.
    while (start <= text.size()) {
        std::size_t end = std::min(text.find(',', start), text.size());
        std::string_view part = text.substr(start, end - start);
        if (part.empty()) {
            values.emplace_back();
        } else if (auto number = script::Value::ParseNumber(part)) {
            values.emplace_back(*number->AsDecimal());
        } else {
            Refuse(text, TypeName());
        }
        start = end + 1;
    }
    _value = std::move(values);
}

} // namespace script
