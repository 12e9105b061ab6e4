/*
 * Follows analytics events from the AnalyticsService facade through its providers to a recording
 * backend. Events reach the backend only after Init has run with the services started; earlier
 * ones are logged and dropped. On the way the first letter of each parameter key is capitalised,
 * while order and value types stay as they were.
 */
#include "base/TestSupport.h"
#include "core/analytics/AnalyticsService.h"

#include <gtest/gtest.h>

namespace {

// InitializeAsync succeeds without setting the flag. The tests set `initialized` themselves and so
// decide when the services count as started.
class StubServices final : public core::IServicesInitializeService {
public:
    bool initialized = false;
    bool IsInitialized() const override { return initialized; }
    base::Task<> InitializeAsync(base::CancellationToken) override { co_return; }
};

// Keeps events in arrival order with their parameters exactly as received, so that renamed keys
// can be seen.
class RecordingBackend final : public backend::IAnalyticsBackend {
public:
    bool collecting = false;
    std::vector<std::pair<std::string, backend::AnalyticsParameters>> events;
    void StartDataCollection() override { collecting = true; }
    void StopDataCollection() override { collecting = false; }
    void RecordEvent(const std::string& name, const backend::AnalyticsParameters& parameters) override {
        events.emplace_back(name, parameters);
    }
};

// The test and the provider share the same two objects, which is how a flag set here reaches the
// service. They come first because members are initialised in order and `service` is built from
// them.
struct Analytics {
    std::shared_ptr<StubServices> services = std::make_shared<StubServices>();
    std::shared_ptr<RecordingBackend> backend = std::make_shared<RecordingBackend>();
    core::AnalyticsService service{std::make_shared<core::FirebaseAnalyticsProvider>(),
                                   std::make_shared<core::ServicesAnalyticsProvider>(services, backend)};
};

TEST(Analytics, EventsWaitForStartedServicesAndReachThemWithCapitalisedKeys) {
    Analytics analytics;
    base::testing::LogCapture log;
    analytics.service.Init();
    analytics.service.SendEvent("ShopWindowOpened", {{"source", std::string("FromMenu")}});
    EXPECT_TRUE(analytics.backend->events.empty()) << "the services never started";
    EXPECT_NE(log.Text().find("Event ShopWindowOpened sent"), std::string::npos) << "the facade logs it anyway";

    analytics.services->initialized = true;
    // Starting the services is not enough: Init has to run again, and this time it begins the data
    // collection.
    analytics.service.Init();
    EXPECT_TRUE(analytics.backend->collecting);
    analytics.service.SendEvent(
        "SpendVirtualCurrency",
        {{"ShopItemId", std::string("soft_m")}, {"currency", std::string("Soft")}, {"value", std::int32_t{40}}});
    analytics.service.SendEvent("ShopButtonClicked");
    // Two, not three: the event sent before the start was not queued for later delivery.
    ASSERT_EQ(analytics.backend->events.size(), 2u);
    const auto& [name, parameters] = analytics.backend->events[0];
    EXPECT_EQ(name, "SpendVirtualCurrency");
    ASSERT_EQ(parameters.size(), 3u);
    EXPECT_EQ(parameters[0].first, "ShopItemId");
    // "currency" became "Currency", whereas "ShopItemId" above already began with a capital and is
    // unchanged.
    EXPECT_EQ(parameters[1].first, "Currency");
    EXPECT_EQ(parameters[2].first, "Value");
    EXPECT_EQ(std::get<std::int32_t>(parameters[2].second), 40);
    EXPECT_TRUE(analytics.backend->events[1].second.empty());

    analytics.service.Dispose();
    EXPECT_FALSE(analytics.backend->collecting);
}

TEST(Analytics, CapitalisesTheFirstCharacterOnly) {
    using core::ServicesAnalyticsProvider;
    EXPECT_EQ(ServicesAnalyticsProvider::CapitalizeFirstLetter(""), "");
    EXPECT_EQ(ServicesAnalyticsProvider::CapitalizeFirstLetter("source"), "Source");
    EXPECT_EQ(ServicesAnalyticsProvider::CapitalizeFirstLetter("StoryId"), "StoryId");
    // The letter é takes two bytes in UTF-8, so changing the first byte alone would not do: the
    // whole character has to be converted.
    EXPECT_EQ(ServicesAnalyticsProvider::CapitalizeFirstLetter("élan"), "Élan");
}

} // namespace
