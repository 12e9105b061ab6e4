#pragma once

#include <utility>

namespace rules {

/// Small steps on the insertion-ordered maps of the messages that the rules repeat everywhere.
class Maps {
public:
    /// The value under the key, added at the end of the map (as a default value) when missing.
    template <typename Map, typename Key> static auto& GetOrAdd(Map& map, const Key& key) {
        if (auto* value = map.TryGet(key)) {
            return *value;
        }
        return map.Add(typename Map::key_type(key), typename Map::mapped_type{});
    }
};

} // namespace rules
