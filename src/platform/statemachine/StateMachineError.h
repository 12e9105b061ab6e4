#pragma once

#include <fmt/format.h>
#include <stdexcept>
#include <string>
#include <type_traits>

namespace statemachine {

/// A machine used against its configuration: a trigger without a permit, an argument of the wrong type.
class StateMachineError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

/// Text for a state or trigger in messages: enums by number, anything printable as itself.
template <typename T> std::string Describe(const T& value) {
    if constexpr (std::is_enum_v<T>) {
        return std::to_string(static_cast<std::underlying_type_t<T>>(value));
    } else if constexpr (fmt::is_formattable<T>::value) {
        return fmt::format("{}", value);
    } else {
        return "(unprintable)";
    }
}

} // namespace statemachine
