#pragma once

#include "base/Container.h"
#include "base/IWallClock.h"
#include "base/LifetimeBound.h"
#include "core/backend/ITimeService.h"
#include "rules/server/ITimeProvider.h"

#include <memory>
#include <optional>

namespace core {

/// The game's server clock: the server time fetched once per run, moved on by a monotonic clock so that changing
/// the device clock does not move it; the device's UTC time until then.
class TimeProvider final : public base::LifetimeBound, public rules::ITimeProvider {
public:
    using Inject = base::Deps<ITimeService, base::IWallClock>;
    static constexpr int MaxRetries = 5;
    static constexpr int DelayBetweenRetriesSeconds = 2;

    TimeProvider(std::shared_ptr<ITimeService> timeService, std::shared_ptr<base::IWallClock> clock);

    /// Fails only when the token is cancelled during a pause between attempts.
    base::Task<> InitializeAsync(base::CancellationToken token) override;
    std::chrono::system_clock::time_point GetCurrentServerTime() override;
    bool IsRunning() const override { return _isRunning; }

private:
    std::shared_ptr<ITimeService> _timeService;
    std::shared_ptr<base::IWallClock> _clock;
    /// When the stopwatch started; none while it does not run.
    std::optional<std::chrono::steady_clock::time_point> _stopwatchStart;
    std::optional<std::chrono::system_clock::time_point> _currentServerTime;
    bool _isRunning = false;
};

} // namespace core
