#pragma once

#include "ShopGame.h"
#include "core/assets/AssetUnloader.h"
#include "menus/main_menu/MainMenuView.h"

#include <QPointer>
#include <functional>
#include <memory>
#include <string>

namespace monetization {
class CurrencyElementView;
class ShopView;
} // namespace monetization

namespace menus::testing {

/// The main menu over the game's real shop, store, ads, ticket timer, windows and profile file, as the game wires
/// them; its shop button opens the real shop window.
class MenuGame : public monetization::testing::ShopGame {
protected:
    MenuGame();
    ~MenuGame() override;

    /// Builds the main menu for the story and lets its set-up run; then starts the ads, as the start-up does.
    MainMenuView* OpenMenu(const std::string& storyId);
    /// Takes the menu away, as the state's exit does.
    void CloseMenu();
    /// Switches every text of the game to the language with this code.
    void SetLanguage(const QString& code);

    /// Lets frames pass until the condition holds, for at most a few seconds of real time, as windows load their
    /// files off the main loop.
    bool WaitFor(const std::function<bool()>& condition);
    /// Scrolls the menu's page so that the item is in view.
    void ScrollTo(const QQuickItem& item);
    /// Lets the sandbox ad run to its end and collects it, or closes it at once.
    void WatchAd(bool toTheEnd);
    /// Taps the price button of the menu tile with the object name.
    void TapTilePrice(const QString& tileName);

    /// The balance counter of the currency (1 popcorn, 2 tickets) and what it shows.
    monetization::CurrencyElementView* Balance(int currency);
    QString BalanceText(int currency);
    /// The text of the visible label with the object name; empty when there is none.
    QString LabelText(const QString& name);
    monetization::ShopView* OpenShopWindow();

    std::unique_ptr<core::AssetUnloader> unloader = std::make_unique<core::AssetUnloader>();
    QPointer<MainMenuView> menu;
    int plays = 0;
    int settings = 0;
};

} // namespace menus::testing
