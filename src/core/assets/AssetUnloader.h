#pragma once

#include "core/assets/IAssetUnloader.h"

#include <QPointer>
#include <vector>

namespace core {

/// The unloader that every owner keeps; nothing disposes it but its owner.
class AssetUnloader final : public IAssetUnloader {
public:
    void AddResource(std::shared_ptr<assets::Asset> asset) override;
    void AttachInstance(QQuickItem* instance) override;
    void Dispose() override;

private:
    std::vector<std::shared_ptr<assets::Asset>> _objectsToUnload;
    std::vector<QPointer<QQuickItem>> _instances; // an object destroyed elsewhere meanwhile reads as null
};

} // namespace core
