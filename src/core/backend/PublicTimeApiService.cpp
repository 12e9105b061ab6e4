#include "core/backend/PublicTimeApiService.h"

#include <QDateTime>
#include <QString>
#include <nlohmann/json.hpp>

namespace core {
namespace {

base::Task<TimeResult> Fetch(std::shared_ptr<backend::IHttpClient> http, std::string url,
                             base::CancellationToken token) {
    try {
        backend::HttpResponse response;
        try {
            response = co_await http->Get(std::move(url), token);
        } catch (const base::OperationCancelled&) {
            co_return TimeResult::Failure("Operation was canceled.");
        }
        if (response.result != backend::HttpResponse::Result::Success) {
            co_return TimeResult::Failure("Error fetching time: " + response.error);
        }
        if (const auto time = PublicTimeApiService::ParseTime(response.body)) {
            co_return TimeResult::Success(*time);
        }
        co_return TimeResult::Failure("Failed to parse server time.");
    } catch (const std::exception& error) {
        co_return TimeResult::Failure(std::string("Unexpected error: ") + error.what());
    }
}

} // namespace

base::Task<TimeResult> PublicTimeApiService::GetServerTimeAsync(base::CancellationToken token) {
    return Fetch(_http, _timeApiUrl, std::move(token));
}

std::optional<TimeResult::TimePoint> PublicTimeApiService::ParseTime(const std::string& json) {
    const auto parsed = nlohmann::json::parse(json, nullptr, false);
    if (!parsed.is_object() || !parsed.contains("datetime") || !parsed["datetime"].is_string()) {
        return std::nullopt;
    }
    const auto text = QString::fromStdString(parsed["datetime"].get<std::string>());
    const QDateTime time = QDateTime::fromString(text, Qt::ISODateWithMs);
    if (!time.isValid() || time.timeSpec() == Qt::LocalTime) {
        return std::nullopt; // an ISO time without an offset names no moment
    }
    return TimeResult::TimePoint{std::chrono::milliseconds{time.toMSecsSinceEpoch()}};
}

} // namespace core
