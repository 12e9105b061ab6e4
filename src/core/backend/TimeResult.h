#pragma once

#include "base/Ticks.h"

#include <chrono>
#include <optional>
#include <string>

namespace core {

/// One answer of a server-time source: the time, or why there is none.
class TimeResult {
public:
    /// A UTC time in stored ticks, which reach back to 0001-01-01.
    using TimePoint = std::chrono::time_point<std::chrono::system_clock, base::Ticks::Duration>;

    static TimeResult Success(std::chrono::system_clock::time_point serverTime) {
        return TimeResult(true, std::chrono::floor<base::Ticks::Duration>(serverTime), std::nullopt);
    }
    static TimeResult Failure(std::string errorMessage) {
        return TimeResult(false, TimePoint{-base::Ticks::Duration{base::Ticks::UnixEpoch}}, std::move(errorMessage));
    }

    bool IsSuccess() const { return _isSuccess; }
    /// Tick 0 (0001-01-01 00:00) when failed.
    TimePoint ServerTime() const { return _serverTime; }
    const std::optional<std::string>& ErrorMessage() const { return _errorMessage; }

private:
    TimeResult(bool isSuccess, TimePoint serverTime, std::optional<std::string> errorMessage)
        : _isSuccess(isSuccess), _serverTime(serverTime), _errorMessage(std::move(errorMessage)) {}

    bool _isSuccess;
    TimePoint _serverTime;
    std::optional<std::string> _errorMessage;
};

} // namespace core
