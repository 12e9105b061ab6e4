#pragma once

#include <cstdint>
#include <limits>

namespace rules {

/// Arithmetic on stored amounts that stops at the type's limits instead of overflowing.
class Saturating {
public:
    template <typename T> static T Add(T a, T b) {
        T result{};
        if (!__builtin_add_overflow(a, b, &result)) {
            return result;
        }
        return b > 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
    }

    template <typename T> static T Subtract(T a, T b) {
        T result{};
        if (!__builtin_sub_overflow(a, b, &result)) {
            return result;
        }
        return b < 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
    }

    template <typename T> static T Multiply(T a, T b) {
        T result{};
        if (!__builtin_mul_overflow(a, b, &result)) {
            return result;
        }
        return ((a < 0) != (b < 0)) ? std::numeric_limits<T>::min() : std::numeric_limits<T>::max();
    }

    /// A floating value as the nearest integer of T within T's range; NaN gives 0.
    template <typename T, typename F> static T FromFloating(F value) {
        if (value != value) {
            return 0;
        }
        if (value >= static_cast<F>(std::numeric_limits<T>::max())) {
            return std::numeric_limits<T>::max();
        }
        if (value <= static_cast<F>(std::numeric_limits<T>::min())) {
            return std::numeric_limits<T>::min();
        }
        return static_cast<T>(value);
    }
};

} // namespace rules
