#pragma once

#include "platform/assets/Sprite.h"

#include <QString>
#include <memory>
#include <mutex>
#include <unordered_map>

namespace assets {

/// The sprites that are loaded right now, by address ("atlas/sprite" for those of an atlas), for the QML image
/// loader, which may ask from its own thread.
class SpriteIndex {
public:
    void Add(const QString& address, std::shared_ptr<const Sprite> sprite);
    void Remove(const QString& address);
    /// Forgets every sprite whose address starts with the prefix.
    void RemoveAllStartingWith(const QString& prefix);
    std::shared_ptr<const Sprite> Find(const QString& address) const;

private:
    mutable std::mutex _mutex;
    std::unordered_map<QString, std::shared_ptr<const Sprite>> _sprites;
};

} // namespace assets
