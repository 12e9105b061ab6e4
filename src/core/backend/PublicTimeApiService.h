#pragma once

#include "core/backend/ITimeService.h"
#include "platform/backend/IHttpClient.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace core {

/// The reply of the public time API: the current time as an ISO 8601 text with its offset from UTC.
struct TimeApiResponse {
    std::string datetime;
};

/// Server time from a public time API whose reply carries the time in its field "datetime". Not bound: a second
/// source kept beside the backend's.
class PublicTimeApiService final : public ITimeService {
public:
    /// The address comes from the settings; its path is /api/timezone/Etc/UTC.
    PublicTimeApiService(std::shared_ptr<backend::IHttpClient> http, std::string timeApiUrl)
        : _http(std::move(http)), _timeApiUrl(std::move(timeApiUrl)) {}

    /// Reads "serverTime"."timeApiUrl" of the settings file; throws std::invalid_argument when it is missing or is
    /// no secure web address.
    static std::string TimeApiUrlFromSettings(std::string_view settingsText);

    base::Task<TimeResult> GetServerTimeAsync(base::CancellationToken token) override;

    /// The reply's time in UTC; none when the JSON, the field or the time can't be read. Raises nothing.
    static std::optional<TimeResult::TimePoint> ParseTime(const std::string& json);

    const std::string& TimeApiUrl() const { return _timeApiUrl; }

private:
    static std::optional<TimeApiResponse> ReadResponse(const std::string& json);

    std::shared_ptr<backend::IHttpClient> _http;
    std::string _timeApiUrl;
};

} // namespace core
