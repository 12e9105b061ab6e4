#pragma once

#include "base/Dispatcher.h"
#include "core/windows/IUIService.h"

namespace core::testing {

/// A window service that opens nothing: every window completes at once (a confirmation answers no, the waiting
/// window is none), and its "UIEvent" bus carries what is subscribed to it. A fake overrides only what it records.
class QuietUIService : public IUIService {
public:
    base::Task<QQuickItem*> ShowWaitingWindow() override { co_return nullptr; }
    base::Task<> ShowRewardWindow(rules::ItemList) override { co_return; }
    base::Task<> ShowAlertWindow(std::function<void()>, QString, QString) override { co_return; }
    base::Task<bool> ShowPurchaseConfirmationWindow(std::string, protomodel::shop::ShopItemConfig) override {
        co_return false;
    }
    base::Task<> ShowShopWindow(std::string, TransitionSource) override { co_return; }
    base::Task<> SendNotification(QString, QStringList, std::optional<std::string>, std::chrono::milliseconds,
                                  std::chrono::milliseconds) override {
        co_return;
    }
    void HideEndEpisodeRewardPanel() override {}
    void HidePurchaseConfirmationWindow() override {}
    void UnsubscribeListener(const base::Listener& listener) override { _bus.UnsubscribeListener(listener); }
    base::Task<> CustomizationWindowShownRaiseEvent() override { co_return; }
    base::Task<> CustomizationWindowHiddenRaiseEvent() override { co_return; }
    base::Task<> EpisodeEndWindowShownRaiseEvent() override { co_return; }
    base::Task<> EpisodeEndWindowHiddenRaiseEvent() override { co_return; }

protected:
    base::Dispatcher<IUIEvent>& Bus() override { return _bus; }

private:
    base::Dispatcher<IUIEvent> _bus{"UIEvent", base::EventTypes<CustomizationWindowShown, CustomizationWindowHidden,
                                                                EndEpisodeWindowShown, EndEpisodeWindowHidden>{}};
};

} // namespace core::testing
