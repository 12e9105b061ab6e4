#pragma once

#include "model/runtime/Errors.h"
#include "model/runtime/Values.h"

#include <cstddef>
#include <functional>
#include <iterator>
#include <string>
#include <string_view>
#include <tsl/ordered_map.h>
#include <type_traits>
#include <utility>

namespace protomodel {

namespace detail {

template <class K> struct MapHash : std::hash<K> {};

template <> struct MapHash<std::string> {
    using is_transparent = void;
    std::size_t operator()(std::string_view key) const noexcept { return std::hash<std::string_view>{}(key); }
};

template <class K> struct MapKeyEqual : std::equal_to<K> {};

template <> struct MapKeyEqual<std::string> {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const noexcept { return a == b; }
};

/// String keys are looked up by view, so that a literal or a view needs no copy.
template <class K> using MapKeyArg = std::conditional_t<std::is_same_v<K, std::string>, std::string_view, const K&>;

template <class K> std::string MapKeyText(const K& key) {
    if constexpr (std::is_convertible_v<const K&, std::string_view>) {
        return std::string(std::string_view(key));
    } else {
        return std::to_string(key);
    }
}

} // namespace detail

/// The map of a message field: entries stay in insertion order, a replaced value keeps its place, and lookups
/// take constant time. Equality ignores the order of the entries.
template <class K, class V> class Map {
    using Storage = tsl::ordered_map<K, V, detail::MapHash<K>, detail::MapKeyEqual<K>>;
    using KeyArg = detail::MapKeyArg<K>;

public:
    using key_type = K;
    using mapped_type = V;
    using value_type = std::pair<K, V>;
    using size_type = std::size_t;
    using const_iterator = typename Storage::const_iterator;

    /// Walks the entries in order with the value writable; the key must not be changed through it.
    class iterator {
    public:
        using iterator_category = std::bidirectional_iterator_tag;
        using value_type = std::pair<K, V>;
        using difference_type = std::ptrdiff_t;
        using pointer = value_type*;
        using reference = value_type&;

        iterator() = default;
        explicit iterator(typename Storage::iterator it) : _it(it) {}

        // The storage holds non-const pairs and only hands them out as const to guard the key.
        reference operator*() const { return const_cast<reference>(*_it); }
        pointer operator->() const { return &**this; }
        iterator& operator++() {
            ++_it;
            return *this;
        }
        iterator operator++(int) { return iterator(_it++); }
        iterator& operator--() {
            --_it;
            return *this;
        }
        iterator operator--(int) { return iterator(_it--); }
        bool operator==(const iterator& other) const { return _it == other._it; }
        operator const_iterator() const { return _it; }

    private:
        typename Storage::iterator _it;
    };

    Map() = default;
    Map(std::initializer_list<value_type> entries) {
        for (const auto& [key, value] : entries) {
            Set(key, value);
        }
    }

    /// The value under the key, or null when the map does not hold it.
    V* TryGet(KeyArg key) {
        auto it = _entries.find(key);
        return it == _entries.end() ? nullptr : &const_cast<V&>(it->second);
    }
    const V* TryGet(KeyArg key) const {
        auto it = _entries.find(key);
        return it == _entries.end() ? nullptr : &it->second;
    }

    /// The value under the key; throws MissingKeyError when the map does not hold it.
    V& At(KeyArg key) {
        if (V* value = TryGet(key)) {
            return *value;
        }
        ThrowMissing(key);
    }
    const V& At(KeyArg key) const {
        if (const V* value = TryGet(key)) {
            return *value;
        }
        ThrowMissing(key);
    }

    bool Contains(KeyArg key) const { return _entries.find(key) != _entries.end(); }

    /// Appends a new entry; throws DuplicateKeyError, leaving the map unchanged, when the key is present.
    V& Add(K key, V value) {
        auto [it, added] = _entries.try_emplace(std::move(key), std::move(value));
        if (!added) {
            throw DuplicateKeyError("An entry with the key \"" + detail::MapKeyText(it->first) +
                                    "\" is already in the map");
        }
        return const_cast<V&>(it->second);
    }

    /// Replaces the value of a present key in place, or appends a new entry.
    V& Set(K key, V value) {
        auto it = _entries.insert_or_assign(std::move(key), std::move(value)).first;
        return const_cast<V&>(it->second);
    }

    /// Removes the entry of the key, keeping the order of the others; answers whether there was one.
    bool Remove(KeyArg key) {
        auto it = _entries.find(key);
        if (it == _entries.end()) {
            return false;
        }
        _entries.erase(it);
        return true;
    }

    void clear() { _entries.clear(); }
    void reserve(size_type count) { _entries.reserve(count); }
    size_type size() const { return _entries.size(); }
    bool empty() const { return _entries.empty(); }

    iterator begin() { return iterator(_entries.begin()); }
    iterator end() { return iterator(_entries.end()); }
    const_iterator begin() const { return _entries.begin(); }
    const_iterator end() const { return _entries.end(); }
    const_iterator cbegin() const { return _entries.cbegin(); }
    const_iterator cend() const { return _entries.cend(); }

    /// Equal when both hold the same keys with equal values, in any order.
    bool operator==(const Map& other) const {
        if (size() != other.size()) {
            return false;
        }
        for (const auto& [key, value] : _entries) {
            const V* theirs = other.TryGet(key);
            if (theirs == nullptr || !detail::Equal(value, *theirs)) {
                return false;
            }
        }
        return true;
    }

private:
    [[noreturn]] static void ThrowMissing(KeyArg key) {
        throw MissingKeyError("The key \"" + detail::MapKeyText(key) + "\" is not in the map");
    }

    Storage _entries;
};

} // namespace protomodel
