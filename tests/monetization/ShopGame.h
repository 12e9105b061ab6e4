#pragma once

#include "../rules/FakeServices.h"
#include "Fakes.h"
#include "WindowsFixture.h"
#include "base/Container.h"
#include "base/DurableFile.h"
#include "base/ManualWallClock.h"
#include "base/SystemRandom.h"
#include "core/assets/AssetUnloader.h"
#include "core/assets/TermTranslator.h"
#include "core/assets/TextAssetSource.h"
#include "core/session/SceneContext.h"
#include "core/windows/UIService.h"
#include "monetization/ads/AdsService.h"
#include "monetization/ads/AudioPause.h"
#include "monetization/ads/SandboxAdPresenter.h"
#include "monetization/purchasing/IAPManager.h"
#include "monetization/purchasing/SandboxPurchaseSheet.h"
#include "monetization/purchasing/StoreReceiptValidator.h"
#include "monetization/shop/ShopController.h"
#include "monetization/tickets/BuyCurrencyViewController.h"
#include "monetization/tickets/ConstantDailyRewardConfig.h"
#include "monetization/tickets/DailyRewardsController.h"
#include "platform/ads/SandboxAdNetwork.h"
#include "platform/scene/Button.h"
#include "platform/scene/ScrollView.h"
#include "platform/store/SandboxStore.h"
#include "rules/catalogue/MetaConfigCreator.h"
#include "rules/profile/LocalProfileManager.h"
#include "rules/profile/LocalProfileStorage.h"
#include "rules/profile/ProfileMigration.h"
#include "rules/profile/StandardProfileMode.h"
#include "rules/server/EpisodeProgressResetter.h"
#include "rules/server/LocalServer.h"

#include <memory>

namespace monetization::testing {

/// The game's monetisation as the start-up wires it, over the real catalogue, windows, templates, profile file,
/// sandbox store and sandbox ad network, in a 540x960 window. A restart keeps the data folder.
class ShopGame : public core::testing::WindowsFixture {
protected:
    ShopGame();
    ~ShopGame() override;

    /// Makes the services anew over the same data folder, as a new run of the game does. The ad network is not
    /// started yet: the start-up starts it last, once its first screen is up.
    void Start();
    /// Starts the ad network as the start-up does, after the first screen and its tiles; once per run.
    void StartAds();
    /// Ends the run: every service goes, with whatever it had not finished.
    void Stop();

    /// Lets file writes and loads complete and frames pass.
    void Settle(double seconds = 0.3);
    /// The balance in the profile file on disk; -1 when there is none.
    std::int64_t SavedBalance(rules::CurrencyId currency) const;
    rules::Profile SavedProfile() const;

    /// The first visible button whose text or term is the given one.
    scene::Button* ButtonWithTerm(const QString& term);
    void TapTerm(const QString& term);

    std::filesystem::path DataFolder() const { return std::filesystem::path(folder.path().toStdString()) / "data"; }

    rules::testing::FakeTimeProvider time;
    std::shared_ptr<testing::RecordingAnalytics> analytics = std::make_shared<testing::RecordingAnalytics>();
    std::shared_ptr<testing::RecordingNotifications> notifications =
        std::make_shared<testing::RecordingNotifications>();

    std::unique_ptr<base::Container> container;
    std::unique_ptr<core::SceneContext> context;
    std::unique_ptr<core::TermTranslator> translator;
    std::unique_ptr<core::TextAssetSource> textAssets;
    std::unique_ptr<rules::MetaConfigCreator> configCreator;
    std::unique_ptr<rules::LocalProfileStorage> storage;
    rules::ProfileMigration migration;
    rules::StandardProfileMode mode;
    std::unique_ptr<rules::LocalProfileManager> profiles;
    rules::EpisodeProgressResetter resetter;
    ConstantDailyRewardConfig tickets;
    base::SystemRandom random;
    base::ManualWallClock wallClock;

    std::shared_ptr<SandboxPurchaseSheet> sheet;
    std::shared_ptr<store::SandboxStore> sandboxStore;
    std::shared_ptr<StoreReceiptValidator> validator;
    std::shared_ptr<rules::LocalServer> server;
    std::shared_ptr<SandboxAdPresenter> presenter;
    std::shared_ptr<ads::SandboxAdNetwork> network;
    std::shared_ptr<AudioPause> audioPause;
    std::shared_ptr<IAPManager> iap;
    std::shared_ptr<AdsService> adsService;
    std::shared_ptr<core::IUIService> ui;
    std::shared_ptr<ShopController> shop;
    std::shared_ptr<DailyRewardsController> dailyRewards;
    std::shared_ptr<BuyCurrencyViewController> buyCurrency;
    bool adsStarted = false;
};

} // namespace monetization::testing
