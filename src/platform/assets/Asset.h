#pragma once

#include "platform/assets/AssetKind.h"

#include <memory>
#include <string>

namespace assets {

class AssetRegistry;

/// Something loaded from the content folder by its address; the asset system counts who holds it.
class Asset {
public:
    Asset(const Asset&) = delete;
    Asset& operator=(const Asset&) = delete;
    virtual ~Asset() = default;

    /// The manifest address it was loaded from; a sprite of an atlas answers "atlas/sprite".
    const std::string& Address() const { return _address; }
    AssetKind Kind() const { return _kind; }

protected:
    Asset(std::string address, AssetKind kind) : _address(std::move(address)), _kind(kind) {}

private:
    friend class AssetRegistry;
    friend void Release(const Asset& asset);

    std::string _address;
    AssetKind _kind;
    std::weak_ptr<AssetRegistry> _registry; // set when the asset system hands it out
};

/// Gives back one reference that a load took, to the asset system that loaded the asset; the last one unloads it.
/// Releasing more often than loading throws std::logic_error. An asset that no load handed out (such as a sprite
/// of an atlas), or whose asset system is gone, has nothing to give back.
void Release(const Asset& asset);

} // namespace assets
