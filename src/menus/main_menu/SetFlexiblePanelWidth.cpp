/*
 * Refits a panel to its text whenever something may have changed that text. The start of the
 * component and two shop events all lead to ChangeWidth(), which waits briefly, measures the text
 * and resizes the background. Construct() has to run before OnStarted(), which subscribes to the
 * shop's bus only if a shop was given.
 */
#include "menus/main_menu/SetFlexiblePanelWidth.h"

#include "base/Awaitables.h"
#include "monetization/shop/IShopController.h"

#include <chrono>

namespace menus {

namespace {
/// Time for the text to take its new size before it is measured.
constexpr std::chrono::milliseconds MeasureDelay{10};
} // namespace

SetFlexiblePanelWidth::~SetFlexiblePanelWidth() {
    if (_shopController) {
        _shopController->Dispatcher().UnsubscribeListener<monetization::ShopClosed>(*this);
    }
}

void SetFlexiblePanelWidth::Construct(std::shared_ptr<monetization::IShopController> shopController) {
    _shopController = std::move(shopController);
}

void SetFlexiblePanelWidth::OnStarted() {
    if (_shopController) {
        auto& bus = _shopController->Dispatcher();
        bus.Subscribe<monetization::ShopClosed>(*this, [this](monetization::ShopClosed& event) { OnUpdate(event); });
        bus.Subscribe<monetization::ShopItemSuccessfullyPurchased>(
            *this, [this](monetization::ShopItemSuccessfullyPurchased& event) { OnChangingBalance(event); });
    }
    // Runs with or without a shop, so the panel is fitted at least once.
    base::Forget(ChangeWidth());
}

void SetFlexiblePanelWidth::OnUpdate(monetization::ShopClosed&) {
    base::Forget(ChangeWidth());
}

void SetFlexiblePanelWidth::OnChangingBalance(monetization::ShopItemSuccessfullyPurchased&) {
    base::Forget(ChangeWidth());
}

base::Task<> SetFlexiblePanelWidth::ChangeWidth() {
    QPointer<QQuickItem> background = _backgroundImage;
    co_await base::Delay(MeasureDelay);
    if (!background || !_textGO) {
        co_return;
    }
    // The width is computed from the text and not from the panel's present width, so overlapping
    // runs do not add up. A text 120 wide with an offset of 40 gives 160 each time; the height is
    // kept.
    background->setSize(QSizeF(_textGO->width() + _offset, background->height()));
}

} // namespace menus
