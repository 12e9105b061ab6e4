#pragma once

#include "SceneFixture.h"
#include "StoryTestSupport.h"
#include "base/CompletionSource.h"
#include "base/MainLoop.h"
#include "core/assets/AssetProvider.h"
#include "core/assets/AssetUnloader.h"
#include "core/session/SceneContext.h"
#include "monetization/ads/IStoryAdsManager.h"
#include "monetization/ads/MockAdsService.h"
#include "monetization/shop/IShopController.h"
#include "monetization/tickets/IDailyRewardsController.h"
#include "platform/assets/AssetSystem.h"
#include "platform/assets/ContentManifest.h"
#include "platform/assets/Template.h"
#include "platform/localization/LocalizationManager.h"
#include "platform/localization/TermCatalog.h"

#include <QCoreApplication>
#include <QTest>
#include <map>
#include <optional>

namespace story::testing {

/// A shop whose purchases answer when the test says so.
class PendingShop final : public monetization::IShopController {
public:
    monetization::ShopDispatcher& Dispatcher() override { return _bus; }
    base::Task<bool> Purchase(std::string shopItemId) override {
        bought.push_back(shopItemId);
        if (answerAtOnce) {
            co_return *answerAtOnce;
        }
        pending.emplace();
        co_return co_await pending->Task();
    }
    monetization::ProductPrice GetPrice(const std::string&) override { return {}; }

    Lines bought;
    std::optional<bool> answerAtOnce = true;
    std::optional<base::CompletionSource<bool>> pending;

private:
    monetization::ShopDispatcher _bus{"ShopDispatcher", monetization::ShopEventTypes{}};
};

/// The real asset provider, except for the addresses a test serves itself.
class ServingAssetProvider final : public core::IAssetProvider {
public:
    explicit ServingAssetProvider(assets::AssetSystem& system) : _real(system) {}

    base::Task<std::shared_ptr<assets::Asset>> Load(std::string address, std::optional<assets::AssetKind> kind,
                                                    base::CancellationToken token) override {
        if (const auto found = served.find(address); found != served.end()) {
            co_return found->second;
        }
        co_return co_await _real.Load(std::move(address), kind, std::move(token));
    }
    void Release(std::shared_ptr<assets::Asset> asset) override { _real.Release(std::move(asset)); }

    std::map<std::string, std::shared_ptr<assets::Asset>> served;

private:
    core::AssetProvider _real;
};

/// The real templates of the story's screens on a shown 540x960 window, in English, with the real rules server, a
/// catalogue built in place and a started story engine on the test stage.
class StoryViewsFixture : public scene::testing::SceneFixture, public ServerFixture {
protected:
    StoryViewsFixture();
    ~StoryViewsFixture() override;

    /// Binds the services and starts the engine; call once the catalogue is complete.
    void Start();
    /// Makes a template of the real content on the screens layer, injected.
    QQuickItem* Make(const std::string& address);
    /// Runs frames (1/60 s each), letting loads and queued work finish.
    void Settle(int frames = 30);
    /// A real tap at the middle of the item.
    void TapOn(const QQuickItem& item);
    QQuickItem* Find(const QString& name) { return GetScene().FindByName(name); }
    /// Saves what the window shows under the name when MATINEE_SCREENSHOT_DIR names a folder.
    void SaveScreenshot(const QString& name);
    script::Engine& Engine() { return *host.Engine(); }

    assets::AssetSystem assetSystem;
    std::unique_ptr<localization::LocalizationManager> localization;
    std::vector<std::shared_ptr<assets::Template>> templates;
    TestEngineHost host;
    FakeSession session{server};
    script::testing::Transcript toasts;
    FakeUIService ui{toasts};
    FakeAnalytics analytics;
    PendingShop shop;
    CountingStoryAds storyAds;
    IdleDailyRewards dailyRewards;
    monetization::MockAdsService ads;
    ServingAssetProvider assetProvider{assetSystem};
    base::Container container;
    std::optional<core::SceneContext> sceneContext;
};

} // namespace story::testing
