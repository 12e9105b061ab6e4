#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace bench {

/// Notes when the game writes each line of its log, so that a figure can start or end at a line the game itself
/// writes. The lines still go to standard error as before.
class LogWatch {
public:
    using Clock = std::chrono::steady_clock;

    LogWatch();
    ~LogWatch();

    /// When the first line holding `text` was written since `after`; none yet.
    std::optional<Clock::time_point> Seen(std::string_view text,
                                          Clock::time_point after = Clock::time_point::min()) const;

    /// What the watch's sink has noted; shared with the sink, which the logger may outlive the watch with.
    struct Lines;

private:
    std::shared_ptr<Lines> _lines;
};

} // namespace bench
