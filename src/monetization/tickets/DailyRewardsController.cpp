/*
 * Polls the rules server for a due ticket, shortens the wait after a rewarded ad and reschedules
 * the reminder. RunDailyRewardChecker is the long-running loop and also sets the flag behind
 * IsEnabled, while WatchAd runs on request. Both lead to SchedulePushNotification, which takes its
 * delay from GetRewardRemainTime, so the server's profile has to be up to date before either calls
 * it.
 */
#include "monetization/tickets/DailyRewardsController.h"

#include "base/Awaitables.h"
#include "base/Log.h"
#include "base/Ticks.h"
#include "core/analytics/AnalyticsEventNames.h"
#include "core/analytics/IAnalyticsService.h"
#include "core/notifications/IPushNotificationsService.h"
#include "monetization/ads/AdReadiness.h"
#include "monetization/ads/AdsService.h"
#include "monetization/ads/IAdsService.h"
#include "rules/catalogue/ITermTranslator.h"
#include "rules/server/IDailyRewardConfig.h"
#include "rules/server/IServer.h"
#include "rules/server/ITimeProvider.h"

namespace monetization {

DailyRewardsController::DailyRewardsController(std::shared_ptr<rules::IServer> server,
                                               std::shared_ptr<IAdsService> adsService,
                                               std::shared_ptr<rules::ITimeProvider> timeProvider,
                                               std::shared_ptr<core::IPushNotificationsService> notifications,
                                               std::shared_ptr<rules::IDailyRewardConfig> config,
                                               std::shared_ptr<core::IAnalyticsService> analytics,
                                               std::shared_ptr<rules::ITermTranslator> terms)
    : _server(std::move(server)), _adsService(std::move(adsService)), _timeProvider(std::move(timeProvider)),
      _notifications(std::move(notifications)), _config(std::move(config)), _analytics(std::move(analytics)),
      _terms(std::move(terms)) {}

// Ready time minus server time, so it turns negative once the ticket is due: ready at 12:00:00, it
// gives 90 seconds at 11:58:30 and minus 5 seconds at 12:00:05. A profile without reward info
// counts as ready at tick 0.
std::chrono::system_clock::duration DailyRewardsController::GetRewardRemainTime() {
    const auto& info = _server->Profile()->dailyRewardInfo;
    const auto ready = base::Ticks::ToTimePoint(info ? info->rewardReadyTime : 0);
    return ready - _timeProvider->GetCurrentServerTime();
}

base::Task<> DailyRewardsController::RunDailyRewardChecker(base::CancellationToken token) {
    // Sampled once per run: if the time provider starts later, the feature stays disabled until
    // the checker is run again.
    _isEnabled = _timeProvider->IsRunning();
    if (!_isEnabled) {
        base::log::Error("Time provider is not running.");
        co_return;
    }
    co_await _server->CheckDailyReward();
    // After the first check, so that a ticket already due is granted first and the reminder points at the next.
    SchedulePushNotification();
    while (!token.IsCancelled()) {
        co_await _server->CheckDailyReward();
        // The token may be cancelled while the server call is pending; this avoids starting
        // another delay.
        if (token.IsCancelled()) {
            co_return;
        }
        try {
            co_await base::Delay(std::chrono::seconds(1), token);
        } catch (const base::OperationCancelled&) {
            // Cancelling this token during the delay is the normal way out, so it ends the loop
            // quietly. A cancellation from elsewhere is passed on.
            if (token.IsCancelled()) {
                co_return;
            }
            throw;
        }
    }
}

base::Task<> DailyRewardsController::WatchAd(base::CancellationToken token) {
    // Sent before the ad is requested, so it counts attempts; the finished event counts only ads
    // that succeeded.
    _analytics->SendEvent(core::AnalyticsEventNames::SpeedUpDailyRewardStarted);
    const auto shown = co_await _adsService->ShowRewarded(std::move(token));
    // After any other result the waiting time and the reminder stay as they were.
    if (shown.Result != ShowUnitAdResponse::State::Success) {
        co_return;
    }
    _analytics->SendEvent(core::AnalyticsEventNames::SpeedUpDailyRewardFinished);
    // Must complete before the reminder is rescheduled, which reads the new ready time. If the
    // server takes one hour off five, the reminder is set 14400 seconds ahead.
    co_await _server->DecreaseDailyRewardsWaitingTime();
    SchedulePushNotification();
}

void DailyRewardsController::WatchAdReadiness(AdReadiness& readiness, std::function<void(bool ready)> shown) {
    // The speed-up's ad is the rewarded one of no shop placement.
    readiness.Watch(_adsService, AdsService::RewardedPlacement(), std::move(shown));
}

int DailyRewardsController::GetSkipHoursAmount() {
    return _config->SkipHoursForAd();
}

int DailyRewardsController::GetTicketRewardsAmount() {
    return _config->TicketsRewardAmount();
}

void DailyRewardsController::SchedulePushNotification() {
    // The cast drops the fraction, so 90.7 seconds becomes 90.
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(GetRewardRemainTime()).count();
    _notifications->SendNotification(Translate(ReminderTitleTerm), Translate(ReminderTextTerm),
                                     static_cast<double>(seconds));
}

std::string DailyRewardsController::Translate(const char* term) const {
    // A term without a translation is shown as its own key, so the reminder never goes out with a
    // missing text.
    return _terms->Translate(term).value_or(term);
}

} // namespace monetization
