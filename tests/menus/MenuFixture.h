#pragma once

#include "Fakes.h"
#include "SceneFixture.h"
#include "base/Container.h"
#include "core/assets/IAssetProvider.h"
#include "core/assets/IAssetUnloader.h"
#include "platform/assets/AssetSystem.h"
#include "platform/localization/LocalizationManager.h"

#include <QTemporaryDir>
#include <functional>
#include <memory>
#include <string>

class QQuickItem;

namespace menus {
class MainMenuView;
}

namespace menus::testing {

/// The real window, content folder, templates and terms, with fake services behind them; the catalogue is the
/// game's own, read from its file, and the profile is that of a new player.
class MenuFixture : public scene::testing::SceneFixture {
protected:
    MenuFixture();
    ~MenuFixture() override;

    /// Runs the main loop and the frames until the condition holds (at most a few seconds).
    bool RunUntil(const std::function<bool()>& condition);
    /// Runs the main loop and `frames` frames of 1/60 s.
    void Run(int frames = 10);

    /// Instantiates a template of the content folder by address, as the states do, under the screens layer.
    QQuickItem* Instantiate(const std::string& address, bool inject = true);
    /// The main menu built for the story with the given id and set up; `settle` runs the loads to their end.
    MainMenuView* OpenMainMenu(const std::string& storyId, bool settle = true,
                               const std::function<void(MainMenuView&)>& beforeInit = {});

    template <typename T> T* Find(const QString& name) const {
        return qobject_cast<T*>(const_cast<MenuFixture*>(this)->GetScene().FindByName(name));
    }
    void Tap(const QQuickItem& item);

    QTemporaryDir dataDir;
    std::unique_ptr<assets::AssetSystem> assets;
    std::unique_ptr<localization::LocalizationManager> localization;
    std::shared_ptr<OverriddenTerms> terms;
    std::shared_ptr<core::IAssetProvider> provider;
    std::unique_ptr<core::IAssetUnloader> unloader;
    std::shared_ptr<FakeServer> server = std::make_shared<FakeServer>(FakeServer::State::Running);
    std::shared_ptr<FakeGameSession> session = std::make_shared<FakeGameSession>(*server);
    std::shared_ptr<FakeAnalytics> analytics = std::make_shared<FakeAnalytics>();
    std::shared_ptr<FakeUIService> ui = std::make_shared<FakeUIService>();
    std::shared_ptr<FakePushNotifications> push = std::make_shared<FakePushNotifications>();
    std::shared_ptr<FakeShopController> shop = std::make_shared<FakeShopController>();
    std::shared_ptr<monetization::MockAdsService> ads = std::make_shared<monetization::MockAdsService>();
    std::shared_ptr<FakeDailyRewardsController> dailyRewards = std::make_shared<FakeDailyRewardsController>();
    /// The bus handed to the menu when a test takes the shop away.
    monetization::ShopDispatcher silentShopBus{"ShopDispatcher", monetization::ShopEventTypes{}};
    base::Container container;

    /// What the main menu's callbacks were called with.
    int plays = 0;
    int shops = 0;
    int settings = 0;
    std::vector<std::string> episodesClicked;
    std::vector<std::string> storiesChanged;
};

} // namespace menus::testing
