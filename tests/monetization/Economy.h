#pragma once

#include "../rules/FakeServices.h"
#include "../rules/RulesTestSupport.h"
#include "Fakes.h"
#include "base/DurableFile.h"
#include "base/FrameClock.h"
#include "base/ManualWallClock.h"
#include "monetization/purchasing/IAPManager.h"
#include "monetization/purchasing/StoreReceiptValidator.h"
#include "monetization/shop/ShopController.h"
#include "platform/store/SandboxStore.h"
#include "rules/server/EpisodeProgressResetter.h"
#include "rules/server/LocalServer.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <memory>

namespace monetization::testing {

using rules::CurrencyId;

/// A small shop over the real rules server, the sandbox store and the store manager, with the windows and analytics
/// recorded. The store keeps its folder across restarts of the game within one test.
class Economy {
public:
    Economy() {
        catalogue.ShopItem("ticket_for_soft", "hard#1", CurrencyId::Soft, 30);
        catalogue.ShopItem("bundle", "soft#50, hard#2", CurrencyId::Soft, 5);
        catalogue.ShopItem("free_popcorn", "soft#10");
        catalogue.config.shopItems.At("free_popcorn").adsPlacementId = "free_popcorn";
        catalogue.ShopItem("popcorn_pack", "soft#100", CurrencyId::None, 0, "popcorn");
        catalogue.ShopItem("broken_pack", "soft#5, loop", CurrencyId::None, 0, "broken");
        catalogue.ShopItem("phone_only", "soft#1", CurrencyId::None, 0, "phone_only");
        catalogue.List("loop", rules::ItemListConfig::ItemListType::Simple, {rules::testing::Entry("loop")});
        for (auto& [id, product] : catalogue.config.products) {
            product.price = id == "popcorn" ? "0.99" : "1.99";
            product.googlePlay = "g." + id;
            product.appStore = id == "phone_only" ? "" : "a." + id;
        }
        folder = std::filesystem::temp_directory_path() /
                 (std::string("matinee-economy-") + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        profiles.create = [](const rules::MetaConfig&) {
            rules::Profile profile;
            profile.currencies.Add(1, 100);
            profile.currencies.Add(2, 0);
            profile.dailyRewardInfo.emplace();
            return profile;
        };
        Start();
    }
    ~Economy() {
        base::DurableFile::WaitForWrites(std::chrono::seconds(5));
        std::filesystem::remove_all(folder);
    }

    /// Starts the game's services anew over the same store folder and saved profile.
    void Start() {
        shop.reset();
        iap.reset();
        server.reset();
        sandbox.reset();
        configCreator.config = catalogue.config;
        if (!profiles.saved.empty()) {
            profiles.stored = profiles.saved.back();
        }
        sandbox = std::make_shared<store::SandboxStore>(
            folder, store::SandboxStore::Settings{{{"popcorn", 0.99}, {"broken", 1.99}}, storeKey.SecretKey()}, sheet);
        server = std::make_shared<rules::LocalServer>(*profileManager, configCreator, resetter, time, rewards, draws,
                                                      wallClock, validator.get());
        auto initialize = server->Initialize();
        // A profile kept in files loads and saves through the durable writer, which ends on the main loop.
        for (int frame = 0; frame < 100 && !initialize.IsDone(); ++frame) {
            Frames(1);
        }
        EXPECT_TRUE(initialize.IsDone());
        iap = std::make_shared<IAPManager>(server, sandbox, validator);
        shop = std::make_shared<ShopController>(iap, server, analytics, ui);
    }

    void Frames(int count = 6) {
        for (int i = 0; i < count; ++i) {
            base::FrameClock::Main().Advance(std::chrono::milliseconds(16));
            base::DurableFile::WaitForWrites(std::chrono::seconds(5));
        }
    }

    std::int64_t Balance(CurrencyId currency) const {
        const auto* held = server->Profile()->currencies.TryGet(static_cast<std::int32_t>(currency));
        return held ? *held : 0;
    }
    /// The balance in the last profile written.
    std::int64_t SavedBalance(CurrencyId currency) const {
        if (profiles.saved.empty()) {
            return -1;
        }
        const auto* held = profiles.saved.back().currencies.TryGet(static_cast<std::int32_t>(currency));
        return held ? *held : 0;
    }

    rules::testing::TinyCatalogue catalogue;
    std::filesystem::path folder;
    rules::testing::FakeProfileManager profiles;
    /// Where the server keeps the profile: the fake in memory unless a test stores it in files.
    rules::IPlayerProfileManager* profileManager = &profiles;
    rules::testing::FakeConfigCreator configCreator;
    rules::testing::FakeTimeProvider time;
    rules::testing::FakeDailyRewardConfig rewards;
    rules::testing::Draws draws;
    base::ManualWallClock wallClock;
    rules::EpisodeProgressResetter resetter;
    ScriptedSheet sheet;
    std::shared_ptr<RecordingAnalytics> analytics = std::make_shared<RecordingAnalytics>();
    std::shared_ptr<ScriptedUIService> ui = std::make_shared<ScriptedUIService>();
    /// The store's signing key, which the game checks receipts against by its public half.
    store::ReceiptSigner storeKey = store::ReceiptSigner::Generate();
    std::shared_ptr<StoreReceiptValidator> validator =
        std::make_shared<StoreReceiptValidator>(store::ReceiptVerifier::FromPublicKey(storeKey.PublicKey()));
    std::shared_ptr<store::SandboxStore> sandbox;
    std::shared_ptr<rules::LocalServer> server;
    std::shared_ptr<IAPManager> iap;
    std::shared_ptr<ShopController> shop;
};

} // namespace monetization::testing
