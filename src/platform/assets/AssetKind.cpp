/*
 * Translates asset kinds to their manifest names and back by searching one table in both
 * directions.
 */
#include "platform/assets/AssetKind.h"

#include <array>
#include <utility>

namespace assets {

namespace {

// A new kind needs a row here and a larger array size; without the row it is named "unknown", a
// name that does not translate back.
constexpr std::array<std::pair<AssetKind, std::string_view>, 4> kKindNames{{
    {AssetKind::Text, "text"},
    {AssetKind::Sprite, "sprite"},
    {AssetKind::SpriteAtlas, "atlas"},
    {AssetKind::Template, "template"},
}};

} // namespace

std::string_view KindName(AssetKind kind) {
    for (const auto& [candidate, name] : kKindNames) {
        if (candidate == kind) {
            return name;
        }
    }
    return "unknown";
}

std::optional<AssetKind> KindFromName(std::string_view name) {
    for (const auto& [kind, candidate] : kKindNames) {
        if (candidate == name) {
            return kind;
        }
    }
    return std::nullopt;
}

} // namespace assets
