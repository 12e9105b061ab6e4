/*
 * Declares a button with two looks, one with a price and one with text only, driven by a single
 * state. The owner calls Init once with the services, then Set whenever the selected skin changes;
 * clicks and purchase events do the rest through coroutines. The listener base lets the button
 * subscribe to the shop's purchase event. The state and the current skin id belong together: Set
 * changes both, while SetState changes only the state.
 */
#pragma once

#include "base/Cancellation.h"
#include "base/Listener.h"
#include "base/Task.h"
#include "model/proto/skin/skin.pm.h"
#include "platform/scene/Button.h"
#include "platform/scene/Component.h"
#include "platform/scene/Label.h"

#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace core {
class IAnalyticsService;
class IGameSessionService;
} // namespace core
namespace monetization {
class IBuyCurrencyViewController;
class IShopController;
} // namespace monetization
namespace rules {
class IServer;
}

namespace menus {

class CustomizationAssets;
class SelectButtonPriceElement;

/// The customisation screen's action button: for the selected skin it continues, applies, buys or does nothing.
class SelectSkinButton : public scene::Component, public base::Listener {
    Q_OBJECT
    Q_PROPERTY(scene::Button* button MEMBER _button REQUIRED)
    Q_PROPERTY(menus::SelectButtonPriceElement* price MEMBER _price REQUIRED)
    Q_PROPERTY(QQuickItem* buttonWithImage MEMBER _buttonWithImage REQUIRED)
    Q_PROPERTY(scene::Label* buttonWithImageText MEMBER _buttonWithImageText REQUIRED)
    Q_PROPERTY(QQuickItem* buttonWithoutImage MEMBER _buttonWithoutImage REQUIRED)
    Q_PROPERTY(scene::Label* buttonWithoutImageText MEMBER _buttonWithoutImageText REQUIRED)
    Q_PROPERTY(QString selectedLocale MEMBER _selectedLocale REQUIRED)
    Q_PROPERTY(QString selectLocale MEMBER _selectLocale REQUIRED)
    Q_PROPERTY(QString purchaseLocale MEMBER _purchaseLocale REQUIRED)
    Q_PROPERTY(QString notAvailableLocale MEMBER _notAvailableLocale REQUIRED)

public:
    // Selected is worn already and a press continues, Select is owned and a press applies it, Buy
    // is for sale, and NotAvailable ignores presses.
    enum class State { Selected = 0, Select = 1, Buy = 2, NotAvailable = 3 };

    using Component::Component;

    // What the button works with, passed as one bundle; server, shopController and loaded also go
    // on to the price element.
    struct Services {
        std::shared_ptr<rules::IServer> server;
        std::shared_ptr<monetization::IShopController> shopController;
        std::shared_ptr<monetization::IBuyCurrencyViewController> buyCurrency;
        std::shared_ptr<core::IAnalyticsService> analytics;
        std::shared_ptr<core::IGameSessionService> gameSession;
        std::shared_ptr<CustomizationAssets> loaded;
    };
    // Adds a click handler without removing earlier ones, so a second call would make one press
    // act twice. The continue callback must not be empty, as it is called unchecked.
    void Init(Services services, std::function<void()> onContinue, base::CancellationToken token);
    /// Throws std::out_of_range for a skin that the catalogue lacks.
    void Set(const std::string& skinId);
    /// Throws std::out_of_range for a value outside the four states.
    void SetState(State state, const std::string& skinId);
    State CurrentState() const { return _currentState; }

private:
    void OnClicked();
    // The coroutines take the skin by value, so each keeps its own copy across its waits.
    base::Task<> ApplySkin(protomodel::skin::SkinConfig skin);
    // Runs for a purchase event after a buy press, and does nothing while _skinConfig is empty.
    base::Task<> OnSkinPurchased();
    base::Task<> ProcessBuy(protomodel::skin::SkinConfig skin);
    void SendSkinEvent(const std::string& name, const std::string& skinId) const;

    scene::Button* _button = nullptr;
    SelectButtonPriceElement* _price = nullptr;
    // The look for Buy, with the price; _buttonWithoutImage serves the other three states.
    QQuickItem* _buttonWithImage = nullptr;
    scene::Label* _buttonWithImageText = nullptr;
    QQuickItem* _buttonWithoutImage = nullptr;
    scene::Label* _buttonWithoutImageText = nullptr;
    QString _selectedLocale;
    QString _selectLocale;
    QString _purchaseLocale;
    QString _notAvailableLocale;

    Services _services;
    std::function<void()> _onContinueButtonClicked;
    // Tells ProcessBuy to stop after its wait, and is handed to the currency window.
    base::CancellationToken _token;
    State _currentState = State::NotAvailable;
    // The skin the button stands for now; empty until the first Set.
    std::optional<std::string> _currentSkinId;
    // The skin of the last buy press, kept apart from _currentSkinId because the player may pick
    // another tile during the purchase.
    std::optional<protomodel::skin::SkinConfig> _skinConfig;
};

} // namespace menus
