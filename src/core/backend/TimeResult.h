#pragma once

#include <chrono>
#include <optional>
#include <string>

namespace core {

/// One answer of a server-time source: the time, or why there is none.
class TimeResult {
public:
    using TimePoint = std::chrono::system_clock::time_point;

    static TimeResult Success(TimePoint serverTime) { return TimeResult(true, serverTime, std::nullopt); }
    static TimeResult Failure(std::string errorMessage) { return TimeResult(false, {}, std::move(errorMessage)); }

    bool IsSuccess() const { return _isSuccess; }
    /// The zero time when failed.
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
