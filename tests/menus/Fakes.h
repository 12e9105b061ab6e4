/*
 * Stands in for the services around the menus, so that tests can steer what the menus are given
 * and see what they ask for. Most fakes answer at once with fixed values and record calls in
 * public members. The analytics and notification fakes can also write to a shared journal, which
 * shows the order of calls across both. The session and the term translator go further: one works
 * on the fake server's data, the other passes terms on to a real translator unless a test
 * overrides them.
 */
#pragma once

#include "../core/session/MemorySession.h"
#include "../core/windows/QuietUIService.h"
#include "core/analytics/IAnalyticsService.h"
#include "core/notifications/IPushNotificationsService.h"
#include "monetization/ads/MockAdsService.h"
#include "monetization/shop/IShopController.h"
#include "monetization/tickets/IDailyRewardsController.h"
#include "monetization/tickets/IDailyRewardsView.h"
#include "platform/scene/Component.h"
#include "rules/FakeServer.h"
#include "rules/catalogue/ITermTranslator.h"

#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace menus::testing {

using rules::testing::FakeServer;

/// The session as the menus use it: SetActiveStory follows the stored progress as the real one does.
class FakeGameSession final : public core::testing::MemorySession {
public:
    // Only a reference is kept, so the server must outlive the session. Changes a test makes to
    // its config or profile are seen by the next call.
    explicit FakeGameSession(const FakeServer& server) : _server(server) {}

    std::vector<std::string> storiesSet;

    void SetActiveStory(const std::string& storyId) override {
        // The id is recorded before the lookup, so a request for an unknown story is noted too,
        // while the active story, script and episode stay as they were.
        storiesSet.push_back(storyId);
        const auto* found = _server.config->stories.TryGet(storyId);
        if (found == nullptr) {
            return;
        }
        story = storyId;
        const std::string& progress = _server.profile->storiesProgress.At(storyId);
        // Stored progress names the script to resume; when it is empty the story starts at its own
        // first script. The episode is then set from that script, so this line must come first.
        script = progress.empty() ? found->scriptId : progress;
        SetActiveEpisodeId(script, *_server.config);
    }

private:
    const FakeServer& _server;
};

struct SentEvent {
    std::string name;
    core::AnalyticsParameters parameters;
};

class FakeAnalytics final : public core::IAnalyticsService {
public:
    std::vector<SentEvent> sent;
    // Not owned, and null means no journal. Pointing this and the one in FakePushNotifications at
    // the same vector shows whether an event was sent before or after the permission request.
    std::vector<std::string>* journal = nullptr;

    void Init() override {}
    void SendEvent(const std::string& eventName, const core::AnalyticsParameters& parameters) override {
        sent.push_back({eventName, parameters});
        if (journal != nullptr) {
            journal->push_back("event " + eventName);
        }
    }
    void Dispose() override {}
};

/// Records the alerts and shop windows that the menus open.
class FakeUIService final : public core::testing::QuietUIService {
public:
    // The callback is kept and not run, so nothing is confirmed unless the test calls it.
    struct Alert {
        std::function<void()> onConfirmed;
        QString alertTerm;
        QString questionTerm;
    };
    std::vector<Alert> alerts;
    std::vector<std::pair<std::string, core::TransitionSource>> shopWindows;

    base::Task<> ShowShopWindow(std::string categoryId, core::TransitionSource source) override {
        shopWindows.emplace_back(std::move(categoryId), source);
        co_return;
    }
    base::Task<> ShowAlertWindow(std::function<void()> onConfirmed, QString alertTerm, QString questionTerm) override {
        alerts.push_back({std::move(onConfirmed), std::move(alertTerm), std::move(questionTerm)});
        co_return;
    }
    // This is no coroutine, so it throws from the call itself, before there is a task to await.
    base::Task<QQuickItem*> ShowWaitingWindow() override { throw std::logic_error("the menus wait for nothing"); }
};

class FakePushNotifications final : public core::IPushNotificationsService {
public:
    int permissionRequests = 0;
    std::vector<std::string>* journal = nullptr;
    void RequestPermission() override {
        ++permissionRequests;
        if (journal != nullptr) {
            journal->push_back("permission");
        }
    }
    void Initialize() override {}
    void SendNotification(const std::string&, const std::string&, double) override {}
    void ScheduleComeBackNotification() override {}
};

class FakeShopController final : public monetization::IShopController {
public:
    monetization::ShopDispatcher& Dispatcher() override { return bus; }
    base::Task<bool> Purchase(std::string) override { co_return false; }
    monetization::ProductPrice GetPrice(const std::string&) override { return {}; }

    // Sends an event on the same bus that Dispatcher() hands out, so subscribers get it as if the
    // shop had raised it. The task is let go without being awaited.
    void Raise(auto* event) { base::Forget(bus.Invoke(event)); }

    monetization::ShopDispatcher bus{"ShopDispatcher", monetization::ShopEventTypes{}};
};

class FakeDailyRewardsController final : public monetization::IDailyRewardsController {
public:
    // Read anew on every IsEnabled call, so a test can switch the rewards on while the menu is
    // already open.
    bool enabled = false;
    std::chrono::system_clock::duration GetRewardRemainTime() override { return {}; }
    base::Task<> WatchAd(base::CancellationToken) override { co_return; }
    // Reports the ad as ready within the call itself, so the callback must be usable at that
    // point.
    void WatchAdReadiness(monetization::AdReadiness&, std::function<void(bool)> shown) override { shown(true); }
    base::Task<> RunDailyRewardChecker(base::CancellationToken) override { co_return; }
    int GetSkipHoursAmount() override { return 1; }
    int GetTicketRewardsAmount() override { return 1; }
    bool IsEnabled() const override { return enabled; }
};

/// A ticket timer panel that notes its set-up.
class FakeDailyRewardsView final : public scene::Component, public monetization::IDailyRewardsView {
public:
    using Component::Component;
    int inits = 0;
    void Init(std::shared_ptr<monetization::IDailyRewardsController>, base::CancellationToken) override { ++inits; }
};

/// The game's terms, with some replaced or taken away.
class OverriddenTerms final : public rules::ITermTranslator {
public:
    explicit OverriddenTerms(std::shared_ptr<rules::ITermTranslator> real) : _real(std::move(real)) {}
    // A term has three states: absent here, it goes to the real translator; with a text, that text
    // is used; with nullopt, it counts as missing. The transparent comparison lets a string_view
    // be looked up without building a string.
    std::map<std::string, std::optional<std::string>, std::less<>> overrides;
    std::optional<std::string> Translate(std::string_view term) const override {
        if (const auto found = overrides.find(term); found != overrides.end()) {
            return found->second;
        }
        return _real->Translate(term);
    }

private:
    std::shared_ptr<rules::ITermTranslator> _real;
};

} // namespace menus::testing
