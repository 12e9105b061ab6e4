/*
 * Registers both component classes under their own class names, which has to happen before a
 * template that uses them is loaded.
 */
#include "core/loading/LoadingTypes.h"

#include "core/loading/AssetLoaderProgressView.h"
#include "core/loading/LoadingView.h"
#include "platform/scene/QmlTypes.h"

namespace core {

void LoadingTypes::Register() {
    scene::QmlTypes::RegisterComponent<LoadingView>("LoadingView");
    scene::QmlTypes::RegisterComponent<AssetLoaderProgressView>("AssetLoaderProgressView");
}

} // namespace core
