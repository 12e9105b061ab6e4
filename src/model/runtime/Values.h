/*
 * Defines equality and hashing for the kinds of values a message field can have. Equal and Hash
 * pick a ValueTraits specialisation by type, and the ones for containers call back into them for
 * their elements, so the rules for floating-point values hold at any depth. Within each
 * specialisation the two must agree: values that compare equal have to hash alike.
 */
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace protomodel {

// Only declared here, because Map.h includes this header; its definition is needed once the traits
// below are instantiated for a map.
template <class K, class V> class Map;

namespace detail {

/// Value equality and hashing of message fields: floating-point values compare by their bit patterns, absent
/// optionals equal only absent ones, and map hashes ignore entry order.
template <class T> struct ValueTraits {
    // Covers the types without a specialisation below, through their own == and std::hash;
    // generated messages supply the latter.
    static bool Equal(const T& a, const T& b) { return a == b; }
    static std::size_t Hash(const T& value) { return std::hash<T>{}(value); }
};

// Spreads every input bit over the result, so that neighbouring integers do not give neighbouring
// hashes. Zero maps to zero.
inline std::size_t HashMix(std::size_t value) {
    std::uint64_t x = value;
    x ^= x >> 30;
    x *= 0xbf58476d1ce4e5b9ULL;
    x ^= x >> 27;
    x *= 0x94d049bb133111ebULL;
    x ^= x >> 31;
    return static_cast<std::size_t>(x);
}

inline void HashCombine(std::size_t& seed, std::size_t value) {
    // The added constant makes even a zero value change a zero seed. As the seed is remixed each
    // time, the order of the calls matters.
    seed = HashMix(seed + 0x9e3779b97f4a7c15ULL + value);
}

template <class T> bool Equal(const T& a, const T& b) {
    return ValueTraits<T>::Equal(a, b);
}

template <class T> std::size_t Hash(const T& value) {
    return ValueTraits<T>::Hash(value);
}

template <> struct ValueTraits<float> {
    // A NaN therefore equals another with the same bits, while 0.0 and -0.0 differ, unlike with
    // the built-in ==.
    static bool Equal(float a, float b) { return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b); }
    static std::size_t Hash(float value) { return HashMix(std::bit_cast<std::uint32_t>(value)); }
};

template <> struct ValueTraits<double> {
    static bool Equal(double a, double b) { return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b); }
    static std::size_t Hash(double value) { return HashMix(std::bit_cast<std::uint64_t>(value)); }
};

template <class T> struct ValueTraits<std::optional<T>> {
    static bool Equal(const std::optional<T>& a, const std::optional<T>& b) {
        if (a.has_value() != b.has_value()) {
            return false;
        }
        // Both are present or both absent here; two absent ones are equal and must not be
        // dereferenced.
        return !a.has_value() || detail::Equal(*a, *b);
    }
    static std::size_t Hash(const std::optional<T>& value) {
        return value ? HashMix(detail::Hash(*value) + 1) : 0x51ed27ULL;
    }
};

template <class T> struct ValueTraits<std::vector<T>> {
    static bool Equal(const std::vector<T>& a, const std::vector<T>& b) {
        if (a.size() != b.size()) {
            return false;
        }
        for (std::size_t i = 0; i < a.size(); ++i) {
            if (!detail::Equal(a[i], b[i])) {
                return false;
            }
        }
        return true;
    }
    static std::size_t Hash(const std::vector<T>& values) {
        // Starting from the size brings the length into the hash.
        std::size_t seed = values.size();
        for (const auto& value : values) {
            HashCombine(seed, detail::Hash(value));
        }
        return seed;
    }
};

template <class K, class V> struct ValueTraits<Map<K, V>> {
    static bool Equal(const Map<K, V>& a, const Map<K, V>& b) { return a == b; }
    static std::size_t Hash(const Map<K, V>& map) {
        // A sum of entry hashes, so that two maps holding the same entries in another order hash alike.
        std::size_t sum = map.size();
        for (const auto& [key, value] : map) {
            std::size_t entry = detail::Hash(key);
            // Mixing the value into its key's hash ties the two together, so {1: 2, 2: 1} and {1:
            // 1, 2: 2} do not simply add up the same parts.
            HashCombine(entry, detail::Hash(value));
            sum += entry;
        }
        return HashMix(sum);
    }
};

} // namespace detail
} // namespace protomodel
