#pragma once

#include "model/proto/skin/skin.pm.h"

#include <cstddef>
#include <functional>
#include <tsl/ordered_map.h>
#include <utility>
#include <vector>

namespace model {

/// A character's skins grouped by skin type, in the order the types were added; it holds the catalogue's own
/// records, so it lives no longer than the catalogue. A lookup takes the type record or one equal to it.
class SkinsBySkinType {
    struct ByValueHash {
        std::size_t operator()(const protomodel::skin::SkinTypeConfig* type) const {
            return std::hash<protomodel::skin::SkinTypeConfig>{}(*type);
        }
    };
    struct ByValueEqual {
        bool operator()(const protomodel::skin::SkinTypeConfig* a, const protomodel::skin::SkinTypeConfig* b) const {
            return *a == *b;
        }
    };
    using Storage = tsl::ordered_map<const protomodel::skin::SkinTypeConfig*,
                                     std::vector<const protomodel::skin::SkinConfig*>, ByValueHash, ByValueEqual>;

public:
    using const_iterator = Storage::const_iterator;

    void Add(const protomodel::skin::SkinTypeConfig& type, std::vector<const protomodel::skin::SkinConfig*> skins) {
        _entries.insert_or_assign(&type, std::move(skins));
    }

    /// The skins of the type, or null when the character has none of it.
    const std::vector<const protomodel::skin::SkinConfig*>* Find(const protomodel::skin::SkinTypeConfig& type) const {
        auto it = _entries.find(&type);
        return it == _entries.end() ? nullptr : &it->second;
    }

    std::size_t size() const { return _entries.size(); }
    bool empty() const { return _entries.empty(); }
    /// Entries are pairs of the type record and its skins in catalogue order.
    const_iterator begin() const { return _entries.begin(); }
    const_iterator end() const { return _entries.end(); }

private:
    Storage _entries;
};

} // namespace model
