#pragma once

#include "platform/assets/Asset.h"

#include <QQuickItem>
#include <memory>

namespace core {

/// What one owner (a state, a window, a screen) has loaded and made, so that it can let go of all of it in one
/// call when it ends.
class IAssetUnloader {
public:
    virtual ~IAssetUnloader() = default;

    /// Records a loaded asset once; a null asset (a failed load) holds nothing and is not recorded.
    virtual void AddResource(std::shared_ptr<assets::Asset> asset) = 0;
    /// Records an object made from a template once.
    virtual void AttachInstance(QQuickItem* instance) = 0;
    /// Destroys the recorded objects (a scene's at the end of its frame), then gives back the recorded assets, in the
    /// order recorded; the unloader is empty afterwards and can be filled again. An error is passed on, and what was
    /// not handled yet stays recorded.
    virtual void Dispose() = 0;
};

} // namespace core
