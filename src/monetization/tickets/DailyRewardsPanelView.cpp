/*
 * Builds the reward rows and passes the take button's press to the callback given to Show.
 */
#include "monetization/tickets/DailyRewardsPanelView.h"

#include "monetization/tickets/ItemView.h"
#include "platform/scene/Scene.h"

namespace monetization {

void DailyRewardsPanelView::OnCreated() {
    _takeButton->OnClick(this, [this] { TakeReward(); });
}

void DailyRewardsPanelView::Show(const rules::ItemList& items, std::function<void()> onTakeButton,
                                 const std::shared_ptr<core::IAssetProvider>& assetProvider) {
    _onTakeButton = std::move(onTakeButton);
    for (const auto& item : items) {
        QQuickItem* row = OwnerScene()->Instantiate(*_itemViewTemplate, _itemsParent);
        // A row without an ItemView stays in the panel but is not filled.
        if (auto* view = scene::FindComponent<ItemView>(row)) {
            view->Init(item, assetProvider);
        }
    }
}

void DailyRewardsPanelView::TakeReward() {
    // Disabled before the callback runs, so a quick second press cannot take the reward again;
    // Show does not enable it anew.
    _takeButton->SetInteractable(false);
    if (_onTakeButton) {
        _onTakeButton();
    }
}

void DailyRewardsPanelView::OnDestroyed() {
    _takeButton->RemoveClickHandlers();
}

} // namespace monetization
