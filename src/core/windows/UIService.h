#pragma once

#include "base/Container.h"
#include "base/LifetimeBound.h"
#include "core/analytics/IAnalyticsService.h"
#include "core/assets/IAssetProvider.h"
#include "core/assets/IAssetUnloader.h"
#include "core/windows/IUIService.h"
#include "platform/assets/Template.h"
#include "platform/scene/Window.h"

#include <memory>
#include <stdexcept>
#include <utility>

namespace core {

/// A window whose template could not be loaded or made into a working window; the message names it.
class WindowError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The window service: makes each shared window from its template through the scene's container, so that its
/// components get their services, and places it on the windows layer, where a modal one dims what lies behind.
class UIService final : public IUIService, public base::LifetimeBound {
public:
    using Inject = base::Deps<IAssetProvider, base::Container, IAssetUnloader, IAnalyticsService, scene::Window>;

    static constexpr const char* WaitingWindowAddress = "WaitingScreen";
    static constexpr const char* AlertWindowAddress = "AlertWindow";
    static constexpr const char* PurchaseConfirmationAddress = "PurchaseConfirmationWindow";
    static constexpr const char* ShopWindowAddress = "Shop";
    static constexpr const char* NotificationAddress = "InGameNotificationWindow";

    /// The unloader becomes the one record of the alerts, toasts and confirmations on screen.
    UIService(std::shared_ptr<IAssetProvider> assetProvider, std::shared_ptr<base::Container> container,
              std::shared_ptr<IAssetUnloader> assetUnloader, std::shared_ptr<IAnalyticsService> analyticsService,
              std::shared_ptr<scene::Window> window);

    base::Task<QQuickItem*> ShowWaitingWindow() override;
    base::Task<> ShowRewardWindow(rules::ItemList items) override;
    base::Task<> ShowAlertWindow(std::function<void()> onConfirmed, QString alertTextKey,
                                 QString questionTextKey) override;
    base::Task<bool> ShowPurchaseConfirmationWindow(std::string shopItemId,
                                                    protomodel::shop::ShopItemConfig itemConfig) override;
    base::Task<> ShowShopWindow(std::string shopCategory, TransitionSource source) override;
    base::Task<> SendNotification(QString textKey, QStringList textArguments, std::optional<std::string> iconKey,
                                  std::chrono::milliseconds delay, std::chrono::milliseconds appearanceTime) override;
    void HideEndEpisodeRewardPanel() override;
    void HidePurchaseConfirmationWindow() override;
    void UnsubscribeListener(const base::Listener& listener) override;
    base::Task<> CustomizationWindowShownRaiseEvent() override;
    base::Task<> CustomizationWindowHiddenRaiseEvent() override;
    base::Task<> EpisodeEndWindowShownRaiseEvent() override;
    base::Task<> EpisodeEndWindowHiddenRaiseEvent() override;

protected:
    base::Dispatcher<IUIEvent>& Bus() override { return _dispatcher; }

private:
    enum class Placement { Modal, OnTop };

    base::Task<std::shared_ptr<assets::Template>> LoadWindow(std::string address);
    /// Makes the window and finds its view; on failure nothing is left on screen and the template goes back.
    template <typename View>
    std::pair<QQuickItem*, View*> MakeWindow(const std::shared_ptr<assets::Template>& windowTemplate,
                                             Placement placement);
    QQuickItem* Place(QQuickItem* window, Placement placement);
    void Record(const std::shared_ptr<assets::Template>& windowTemplate, QQuickItem* window);
    void ReleaseWindows();
    template <typename E> base::Task<> Raise();

    base::Dispatcher<IUIEvent> _dispatcher;
    std::shared_ptr<IAssetProvider> _assetProvider;
    std::shared_ptr<IAnalyticsService> _analyticsService;
    std::shared_ptr<base::Container> _container;
    /// What the alerts, toasts and confirmations on screen hold; every release empties all of it.
    std::shared_ptr<IAssetUnloader> _windowRecord;
    std::shared_ptr<scene::Window> _window;
};

} // namespace core
