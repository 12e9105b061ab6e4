#pragma once

#include "base/Dispatcher.h"
#include "core/analytics/IAnalyticsService.h"
#include "core/notifications/IPushNotificationsService.h"
#include "core/session/IGameSessionService.h"
#include "core/windows/IUIService.h"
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
class FakeGameSession final : public core::IGameSessionService {
public:
    explicit FakeGameSession(const FakeServer& server) : _server(server) {}

    std::vector<std::string> storiesSet;

    const std::string& ActiveStoryId() const override { return _story; }
    void SetActiveStoryId(std::string id) override { _story = std::move(id); }
    const std::string& ActiveStoryScript() const override { return _script; }
    void SetActiveStoryScript(std::string script) override { _script = std::move(script); }
    const std::string& ActiveEpisodeId() const override { return _episode; }
    void SetActiveEpisodeId(std::string id) override { _episode = std::move(id); }
    void SetActiveStory(const std::string& storyId) override {
        storiesSet.push_back(storyId);
        const auto* story = _server.config->stories.TryGet(storyId);
        if (story == nullptr) {
            return;
        }
        _story = storyId;
        const std::string& progress = _server.profile->storiesProgress.At(storyId);
        _script = progress.empty() ? story->scriptId : progress;
        SetActiveEpisodeId(_script, *_server.config);
    }
    void RestartActiveStory() override {}
    void RestartActiveEpisode() override {}
    float CalculateStoryProgress(const std::string&) override { return 0; }
    float CalculateEpisodeProgress() override { return 0; }
    void SetActiveEpisodeId(const std::string& scriptName, const protomodel::config::MetaConfig& config) override {
        for (const auto& [id, episode] : config.episodes) {
            for (const auto& script : episode.scriptNames) {
                if (script == scriptName) {
                    _episode = id;
                }
            }
        }
    }

private:
    const FakeServer& _server;
    std::string _story;
    std::string _script;
    std::string _episode;
};

struct SentEvent {
    std::string name;
    core::AnalyticsParameters parameters;
};

class FakeAnalytics final : public core::IAnalyticsService {
public:
    std::vector<SentEvent> sent;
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

class FakeUIService final : public core::IUIService {
public:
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
    base::Task<QQuickItem*> ShowWaitingWindow() override { throw std::logic_error("the menus wait for nothing"); }
    base::Task<> ShowRewardWindow(rules::ItemList) override { co_return; }
    base::Task<bool> ShowPurchaseConfirmationWindow(std::string, protomodel::shop::ShopItemConfig) override {
        co_return false;
    }
    base::Task<> SendNotification(QString, std::optional<std::string>, std::chrono::milliseconds,
                                  std::chrono::milliseconds) override {
        co_return;
    }
    void HideEndEpisodeRewardPanel() override {}
    void HidePurchaseConfirmationWindow() override {}
    void UnsubscribeListener(const base::Listener&) override {}
    base::Task<> CustomizationWindowShownRaiseEvent() override { co_return; }
    base::Task<> CustomizationWindowHiddenRaiseEvent() override { co_return; }
    base::Task<> EpisodeEndWindowShownRaiseEvent() override { co_return; }
    base::Task<> EpisodeEndWindowHiddenRaiseEvent() override { co_return; }

protected:
    base::Dispatcher<core::IUIEvent>& Bus() override { return _bus; }

private:
    base::Dispatcher<core::IUIEvent> _bus{"UIEvent", base::EventTypes<core::CustomizationWindowShown>{}};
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

    void Raise(auto* event) { base::Forget(bus.Invoke(event)); }

    monetization::ShopDispatcher bus{"ShopDispatcher", monetization::ShopEventTypes{}};
};

class FakeDailyRewardsController final : public monetization::IDailyRewardsController {
public:
    bool enabled = false;
    std::chrono::system_clock::duration GetRewardRemainTime() override { return {}; }
    base::Task<> WatchAd(base::CancellationToken) override { co_return; }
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
