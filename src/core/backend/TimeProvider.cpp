/*
 * Fetches the server time with retries and then computes the current time from it and a steady
 * clock. InitializeAsync stores the fetched time and the steady reading as a pair;
 * GetCurrentServerTime needs both and otherwise falls back to the device's clock.
 */
#include "core/backend/TimeProvider.h"

#include "base/Awaitables.h"
#include "base/Log.h"
#include "core/backend/ServerTimeText.h"

namespace core {

TimeProvider::TimeProvider(std::shared_ptr<ITimeService> timeService, std::shared_ptr<base::IWallClock> clock)
    : _timeService(std::move(timeService)), _clock(std::move(clock)) {}

base::Task<> TimeProvider::InitializeAsync(base::CancellationToken token) {
    // From here until a fetch succeeds, callers get the device's time, even if an earlier run had
    // stored a server time.
    _stopwatchStart.reset();
    for (int attempt = 1; attempt <= MaxRetries; ++attempt) {
        const TimeResult result = co_await _timeService->GetServerTimeAsync(token);
        if (result.IsSuccess()) {
            _currentServerTime = result.ServerTime();
            _stopwatchStart = _clock->SteadyNow();
            base::log::Info("[TimeProvider] Successfully fetched server time: {}",
                            ServerTimeText::Format(result.ServerTime()));
            _isRunning = true;
            co_return;
        }
        base::log::Warning("[TimeProvider] Attempt {} failed: {}", attempt, result.ErrorMessage().value_or(""));
        // No pause follows the last attempt: five failures mean four pauses of 2 seconds, 8
        // seconds in all.
        if (attempt < MaxRetries) {
            co_await base::Delay(std::chrono::seconds(DelayBetweenRetriesSeconds), token);
        }
    }
    _currentServerTime.reset();
    base::log::Error("[TimeProvider] Failed to fetch server time after maximum retries.");
}

std::chrono::system_clock::time_point TimeProvider::GetCurrentServerTime() {
    if (_currentServerTime && _stopwatchStart) {
        // If 12:00:00 was fetched at steady reading 100 s and the reading is now 130 s, the answer
        // is 12:00:30.
        const auto elapsed = _clock->SteadyNow() - *_stopwatchStart;
        return *_currentServerTime + std::chrono::duration_cast<std::chrono::system_clock::duration>(elapsed);
    }
    base::log::Warning("[TimeProvider] Server time not available or Stopwatch not running. Using device's UTC time.");
    return _clock->UtcNow();
}

} // namespace core
