#pragma once

#include "platform/scene/Button.h"
#include "platform/scene/Component.h"
#include "rules/items/Item.h"

#include <QQmlComponent>
#include <functional>
#include <memory>

namespace core {
class IAssetProvider;
}

namespace monetization {

/// The calendar reward panel: one row per reward item and a take button that takes one press.
class DailyRewardsPanelView : public scene::Component {
    Q_OBJECT
    Q_PROPERTY(QQmlComponent* itemViewTemplate MEMBER _itemViewTemplate REQUIRED)
    Q_PROPERTY(QQuickItem* itemsParent MEMBER _itemsParent REQUIRED)
    Q_PROPERTY(scene::Button* takeButton MEMBER _takeButton REQUIRED)

public:
    using Component::Component;

    /// Adds a row per item after those of an earlier call.
    void Show(const rules::ItemList& items, std::function<void()> onTakeButton,
              const std::shared_ptr<core::IAssetProvider>& assetProvider);
    void TakeReward();

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    QQmlComponent* _itemViewTemplate = nullptr;
    QQuickItem* _itemsParent = nullptr;
    scene::Button* _takeButton = nullptr;
    std::function<void()> _onTakeButton;
};

} // namespace monetization
