/*
 * Looks sprites up in a map keyed by name, whose sorted keys give the name list its order without
 * a sort, capitals before small letters.
 */
#include "platform/assets/SpriteAtlas.h"

namespace assets {

std::shared_ptr<const Sprite> SpriteAtlas::FindSprite(const std::string& name) const {
    const auto found = _sprites.find(name);
    return found == _sprites.end() ? nullptr : found->second;
}

std::vector<std::string> SpriteAtlas::SpriteNames() const {
    std::vector<std::string> names;
    names.reserve(_sprites.size());
    for (const auto& [name, sprite] : _sprites) {
        names.push_back(name);
    }
    return names;
}

} // namespace assets
