/*
 * Fetches a JSON reply over HTTP and turns its ISO time into a UTC time point. A request passes
 * through Fetch, ParseTime and ReadResponse; a problem on that path comes back as none or as a
 * failed TimeResult. Reading the address from the settings is separate and throws instead, so a
 * bad setting shows up before a provider is built with it.
 */
#include "core/backend/PublicTimeApiService.h"

#include "rules/catalogue/JsonRecord.h"

#include <QDateTime>
#include <QString>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace core {
namespace {

// Takes the client and the address by value, so the coroutine works on its own copies and not on
// the service's fields.
base::Task<TimeResult> Fetch(std::shared_ptr<backend::IHttpClient> http, std::string url,
                             base::CancellationToken token) {
    try {
        backend::HttpResponse response;
        try {
            response = co_await http->Get(std::move(url), token);
        } catch (const base::OperationCancelled&) {
            // Handled apart from the outer handler so that a cancelled request gets its own
            // message.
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

std::string PublicTimeApiService::TimeApiUrlFromSettings(std::string_view settingsText) {
    // With exceptions switched off, malformed text gives a discarded value, which is no object and
    // so ends in the "no text" error below.
    const auto settings = nlohmann::json::parse(settingsText, nullptr, false);
    const auto* section = settings.is_object() ? rules::JsonRecord::Find(settings, "serverTime") : nullptr;
    const auto* address =
        section != nullptr && section->is_object() ? rules::JsonRecord::Find(*section, "timeApiUrl") : nullptr;
    if (address == nullptr || !address->is_string()) {
        throw std::invalid_argument("the settings file has no \"serverTime\".\"timeApiUrl\" text");
    }
    auto text = address->get<std::string>();
    if (!text.starts_with("https://")) {
        throw std::invalid_argument("the time API \"" + text + "\" is no secure web address");
    }
    return text;
}

std::optional<TimeApiResponse> PublicTimeApiService::ReadResponse(const std::string& json) {
    // Malformed JSON does not throw here either; it fails the object test below, as an array or a
    // bare number does.
    const auto parsed = nlohmann::json::parse(json, nullptr, false);
    if (!parsed.is_object()) {
        return std::nullopt;
    }
    const auto* datetime = rules::JsonRecord::Find(parsed, "datetime");
    if (datetime == nullptr || !datetime->is_string()) {
        return std::nullopt;
    }
    return TimeApiResponse{datetime->get<std::string>()};
}

std::optional<TimeResult::TimePoint> PublicTimeApiService::ParseTime(const std::string& json) {
    const auto response = ReadResponse(json);
    if (!response) {
        return std::nullopt;
    }
    // An offset in the text is taken into account: "2024-05-01T12:00:00+02:00" gives the moment
    // 10:00:00 UTC.
    const QDateTime time = QDateTime::fromString(QString::fromStdString(response->datetime), Qt::ISODateWithMs);
    if (!time.isValid() || time.timeSpec() == Qt::LocalTime) {
        return std::nullopt; // an ISO time without an offset names no moment
    }
    return TimeResult::TimePoint{std::chrono::milliseconds{time.toMSecsSinceEpoch()}};
}

} // namespace core
