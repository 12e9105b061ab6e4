/*
 * Hangs a sink on spdlog's default logger for as long as an ErrorWatch lives and hands out copies
 * of the errors gathered.
 */
#include "ErrorWatch.h"

#include <algorithm>
#include <mutex>
#include <spdlog/sinks/base_sink.h>
#include <spdlog/spdlog.h>

namespace e2e {

struct ErrorWatch::Sink final : spdlog::sinks::base_sink<std::mutex> {
    std::vector<std::string> Copy() {
        // base_sink holds this same mutex while it calls sink_it_, so a copy can't meet a
        // half-made change.
        std::lock_guard lock(mutex_);
        return errors;
    }

protected:
    std::vector<std::string> errors;

    void sink_it_(const spdlog::details::log_msg& message) override {
        if (message.level >= spdlog::level::err) {
            // The payload is only a view, so its characters are copied.
            errors.emplace_back(message.payload.data(), message.payload.size());
        }
    }
    void flush_() override {}
};

ErrorWatch::ErrorWatch() : _sink(std::make_shared<Sink>()) {
    spdlog::default_logger()->sinks().push_back(_sink);
}

ErrorWatch::~ErrorWatch() {
    auto& sinks = spdlog::default_logger()->sinks();
    sinks.erase(std::remove(sinks.begin(), sinks.end(), _sink), sinks.end());
}

std::vector<std::string> ErrorWatch::Errors() const {
    return _sink->Copy();
}

} // namespace e2e
