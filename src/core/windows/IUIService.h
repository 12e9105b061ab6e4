#pragma once

#include "base/Dispatcher.h"
#include "base/Task.h"
#include "core/windows/TransitionSource.h"
#include "core/windows/UIEvents.h"
#include "model/proto/shop/shop.pm.h"
#include "rules/items/Item.h"

#include <QQuickItem>
#include <QString>
#include <chrono>
#include <concepts>
#include <functional>
#include <optional>
#include <string>

namespace core {

/// Opens the windows that many screens share (waiting, alert, toast, purchase confirmation, shop) and carries the
/// UI events of the "UIEvent" bus.
///
/// Alerts, toasts and confirmations share one record of what is on screen: each release destroys all of them at
/// once. The waiting window and the shop window are not recorded.
class IUIService {
public:
    virtual ~IUIService() = default;

    /// A window that blocks the screen while something runs; the caller destroys the object it answers.
    virtual base::Task<QQuickItem*> ShowWaitingWindow() = 0;
    /// Shows nothing and completes at once.
    virtual base::Task<> ShowRewardWindow(rules::ItemList items) = 0;
    /// Completes once the alert is shown; the alert runs `onConfirmed` on yes and closes itself on either button.
    virtual base::Task<> ShowAlertWindow(std::function<void()> onConfirmed, QString alertTextKey,
                                         QString questionTextKey) = 0;
    /// Asks whether to buy the item at its currency price: true on yes, false on no, and false when the window is
    /// destroyed before either was pressed. The window is gone once it answers.
    virtual base::Task<bool> ShowPurchaseConfirmationWindow(std::string shopItemId,
                                                            protomodel::shop::ShopItemConfig itemConfig) = 0;
    virtual base::Task<> ShowShopWindow(std::string shopCategory, TransitionSource source) = 0;
    /// Removes the toast on screen, waits `delay`, shows the text term with `textArguments` in its placeholders
    /// (and the sprite at `iconKey` when given) for `appearanceTime`, then removes it again; both times are game
    /// time.
    virtual base::Task<> SendNotification(QString textKey, QStringList textArguments,
                                          std::optional<std::string> iconKey, std::chrono::milliseconds delay,
                                          std::chrono::milliseconds appearanceTime) = 0;
    /// Both release the shared record: every alert, toast and confirmation on screen goes.
    virtual void HideEndEpisodeRewardPanel() = 0;
    virtual void HidePurchaseConfirmationWindow() = 0;

    /// A synchronous subscription to one UI event, ending with the listener.
    template <std::derived_from<IUIEvent> E>
    void Subscribe(const base::Listener& listener, base::DispatchableAction<E> action) {
        Bus().template Subscribe<E>(listener, std::move(action));
    }
    /// Removes the listener's subscriptions to every UI event; one that never subscribed is left alone.
    virtual void UnsubscribeListener(const base::Listener& listener) = 0;

    /// Each dispatches its event and ends when every handler has.
    virtual base::Task<> CustomizationWindowShownRaiseEvent() = 0;
    virtual base::Task<> CustomizationWindowHiddenRaiseEvent() = 0;
    virtual base::Task<> EpisodeEndWindowShownRaiseEvent() = 0;
    virtual base::Task<> EpisodeEndWindowHiddenRaiseEvent() = 0;

protected:
    virtual base::Dispatcher<IUIEvent>& Bus() = 0;
};

} // namespace core
