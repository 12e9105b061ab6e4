#pragma once

#include "platform/assets/Sprite.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace assets {

/// A set of sprites loaded together under one address and found by name: a folder of SVG and PNG files, each named
/// after its file without the ending ("gem.svg" is the sprite "gem").
class SpriteAtlas final : public Asset {
public:
    static constexpr AssetKind StaticKind = AssetKind::SpriteAtlas;

    SpriteAtlas(std::string address, std::map<std::string, std::shared_ptr<const Sprite>> sprites)
        : Asset(std::move(address), StaticKind), _sprites(std::move(sprites)) {}

    /// The sprite of that name, or none when the atlas has no such sprite.
    std::shared_ptr<const Sprite> FindSprite(const std::string& name) const;
    /// Every sprite name, in alphabetical order.
    std::vector<std::string> SpriteNames() const;

private:
    std::map<std::string, std::shared_ptr<const Sprite>> _sprites;
};

} // namespace assets
