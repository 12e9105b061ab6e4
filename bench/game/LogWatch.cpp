/*
 * Adds a sink to spdlog's default logger that stores each message with its arrival time, for
 * `Seen` to search. Sink and watch share the store, so it lives as long as either of them.
 */
#include "LogWatch.h"

#include <mutex>
#include <spdlog/sinks/base_sink.h>
#include <spdlog/spdlog.h>
#include <utility>
#include <vector>

namespace bench {

struct LogWatch::Lines {
    mutable std::mutex mutex;
    std::vector<std::pair<Clock::time_point, std::string>> written;
};

namespace {

class WatchSink final : public spdlog::sinks::base_sink<std::mutex> {
public:
    explicit WatchSink(std::shared_ptr<LogWatch::Lines> lines) : _lines(std::move(lines)) {}

protected:
    void sink_it_(const spdlog::details::log_msg& message) override;
    void flush_() override {}

private:
    std::shared_ptr<LogWatch::Lines> _lines;
};

} // namespace

void WatchSink::sink_it_(const spdlog::details::log_msg& message) {
    // The base class's mutex only serialises the writers; this one also keeps `Seen` from reading
    // while the vector grows.
    std::lock_guard lock(_lines->mutex);
    _lines->written.emplace_back(LogWatch::Clock::now(), std::string(message.payload.data(), message.payload.size()));
}

LogWatch::LogWatch() : _lines(std::make_shared<Lines>()) {
    spdlog::default_logger()->sinks().push_back(std::make_shared<WatchSink>(_lines));
}

LogWatch::~LogWatch() {
    auto& sinks = spdlog::default_logger()->sinks();
    if (!sinks.empty()) {
        // Removes whichever sink is last, so the watch's own must still be at the end of the list.
        sinks.pop_back();
    }
}

std::optional<LogWatch::Clock::time_point> LogWatch::Seen(std::string_view text, Clock::time_point after) const {
    std::lock_guard lock(_lines->mutex);
    for (const auto& [when, line] : _lines->written) {
        if (when >= after && line.find(text) != std::string::npos) {
            return when;
        }
    }
    return std::nullopt;
}

} // namespace bench
