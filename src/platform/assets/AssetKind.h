#pragma once

#include <optional>
#include <string_view>

namespace assets {

/// What a manifest entry holds, and so what a load of its address gives.
enum class AssetKind { Text, Sprite, SpriteAtlas, Template };

/// The name a manifest uses for a kind ("text", "sprite", "atlas", "template").
std::string_view KindName(AssetKind kind);

/// The kind a manifest names, or none for a name it does not know.
std::optional<AssetKind> KindFromName(std::string_view name);

} // namespace assets
