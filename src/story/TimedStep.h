#pragma once

#include "base/Log.h"

#include <chrono>
#include <string>

namespace story {

/// Logs the start of a step, and on End its elapsed time: "<prefix> start", "<prefix> end. Execution time: <ms>".
class TimedStep {
public:
    explicit TimedStep(std::string prefix) : _prefix(std::move(prefix)) { base::log::Info("{} start", _prefix); }

    std::chrono::milliseconds Elapsed() const {
        return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - _start);
    }
    void End() const { base::log::Info("{} end. Execution time: {}", _prefix, Elapsed().count()); }

private:
    std::string _prefix;
    std::chrono::steady_clock::time_point _start = std::chrono::steady_clock::now();
};

} // namespace story
