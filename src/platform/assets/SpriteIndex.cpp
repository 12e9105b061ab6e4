/*
 * Keeps the map of loaded sprites behind one mutex, which each method holds for its whole body, so
 * a lookup on one thread never sees a change half made on another.
 */
#include "platform/assets/SpriteIndex.h"

namespace assets {

void SpriteIndex::Add(const QString& address, std::shared_ptr<const Sprite> sprite) {
    const std::lock_guard lock(_mutex);
    _sprites[address] = std::move(sprite);
}

void SpriteIndex::Remove(const QString& address) {
    const std::lock_guard lock(_mutex);
    _sprites.erase(address);
}

void SpriteIndex::RemoveAllStartingWith(const QString& prefix) {
    const std::lock_guard lock(_mutex);
    std::erase_if(_sprites, [&](const auto& entry) { return entry.first.startsWith(prefix); });
}

std::shared_ptr<const Sprite> SpriteIndex::Find(const QString& address) const {
    const std::lock_guard lock(_mutex);
    const auto found = _sprites.find(address);
    // The shared pointer is copied under the lock, so the caller's sprite outlives a later Remove.
    return found == _sprites.end() ? nullptr : found->second;
}

} // namespace assets
