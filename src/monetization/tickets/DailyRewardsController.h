/*
 * Declares the controller behind the daily ticket: the periodic check, the ad speed-up and the
 * figures the panel shows. The checker has to be started for IsEnabled to become true, and views
 * use that to decide whether to show the panel.
 */
#pragma once

#include "base/Container.h"
#include "base/LifetimeBound.h"
#include "monetization/tickets/IDailyRewardsController.h"

#include <memory>

namespace core {
class IAnalyticsService;
class IPushNotificationsService;
} // namespace core
namespace rules {
class IServer;
class ITimeProvider;
class IDailyRewardConfig;
class ITermTranslator;
} // namespace rules

namespace monetization {

class IAdsService;

/// Asks the rules server once a second whether a ticket is due, runs the watch-an-ad speed-up and keeps the
/// reminder notification pointed at the next ticket.
class DailyRewardsController final : public IDailyRewardsController, public base::LifetimeBound {
public:
    using Inject = base::Deps<rules::IServer, IAdsService, rules::ITimeProvider, core::IPushNotificationsService,
                              rules::IDailyRewardConfig, core::IAnalyticsService, rules::ITermTranslator>;

    // Both terms are translation keys, passed to the translator exactly as spelt here; a changed
    // letter would look up a different term.
    static constexpr const char* ReminderTitleTerm = "Notifications/PushNotification_DaillyReward_Title";
    static constexpr const char* ReminderTextTerm = "Notifications/PushNotification_DaillyReward_Description";

    // The parameters follow the order of the Inject list.
    DailyRewardsController(std::shared_ptr<rules::IServer> server, std::shared_ptr<IAdsService> adsService,
                           std::shared_ptr<rules::ITimeProvider> timeProvider,
                           std::shared_ptr<core::IPushNotificationsService> notifications,
                           std::shared_ptr<rules::IDailyRewardConfig> config,
                           std::shared_ptr<core::IAnalyticsService> analytics,
                           std::shared_ptr<rules::ITermTranslator> terms);

    // Computed afresh on each call from the profile and the server time; negative once the ticket
    // is due.
    std::chrono::system_clock::duration GetRewardRemainTime() override;
    // Completes after the ad and, if it succeeded, after the server has shortened the wait.
    base::Task<> WatchAd(base::CancellationToken token) override;
    // The caller owns the readiness object and is the one to stop it, as the panel does when
    // destroyed.
    void WatchAdReadiness(AdReadiness& readiness, std::function<void(bool ready)> shown) override;
    // Runs until the token is cancelled, or returns at once when the time provider is not running.
    base::Task<> RunDailyRewardChecker(base::CancellationToken token) override;
    int GetSkipHoursAmount() override;
    int GetTicketRewardsAmount() override;
    bool IsEnabled() const override { return _isEnabled; }

private:
    // Called after the checker's first server check and after each successful speed-up.
    void SchedulePushNotification();
    std::string Translate(const char* term) const;

    std::shared_ptr<rules::IServer> _server;
    std::shared_ptr<IAdsService> _adsService;
    std::shared_ptr<rules::ITimeProvider> _timeProvider;
    std::shared_ptr<core::IPushNotificationsService> _notifications;
    std::shared_ptr<rules::IDailyRewardConfig> _config;
    std::shared_ptr<core::IAnalyticsService> _analytics;
    std::shared_ptr<rules::ITermTranslator> _terms;
    // Written only by RunDailyRewardChecker when it starts; cancelling the checker leaves it as it
    // was.
    bool _isEnabled = false;
};

} // namespace monetization
