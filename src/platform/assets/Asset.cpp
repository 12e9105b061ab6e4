/*
 * Passes a release on to the owning registry while that still exists.
 */
#include "platform/assets/Asset.h"

#include "platform/assets/AssetRegistry.h"

namespace assets {

void Release(const Asset& asset) {
    if (const auto registry = asset._registry.lock()) {
        registry->Release(asset);
    }
}

} // namespace assets
