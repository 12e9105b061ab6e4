#include "core/assets/AssetUnloader.h"

#include "platform/scene/Scene.h"

#include <algorithm>

namespace core {

void AssetUnloader::AddResource(std::shared_ptr<assets::Asset> asset) {
    if (!asset || std::find(_objectsToUnload.begin(), _objectsToUnload.end(), asset) != _objectsToUnload.end()) {
        return;
    }
    _objectsToUnload.push_back(std::move(asset));
}

void AssetUnloader::AttachInstance(QQuickItem* instance) {
    if (instance == nullptr || std::find(_instances.begin(), _instances.end(), instance) != _instances.end()) {
        return;
    }
    _instances.emplace_back(instance);
}

void AssetUnloader::Dispose() {
    // Each entry leaves its list before it is handled, so a failure can never make a later Dispose destroy or
    // release it a second time, which would give back a reference that another owner holds.
    while (!_instances.empty()) {
        const QPointer<QQuickItem> instance = _instances.front();
        _instances.erase(_instances.begin());
        if (!instance) {
            continue;
        }
        if (auto* scene = scene::Scene::Of(instance)) {
            scene->Destroy(instance);
        } else {
            instance->deleteLater();
        }
    }
    while (!_objectsToUnload.empty()) {
        const auto asset = _objectsToUnload.front();
        _objectsToUnload.erase(_objectsToUnload.begin());
        assets::Release(*asset);
    }
}

} // namespace core
