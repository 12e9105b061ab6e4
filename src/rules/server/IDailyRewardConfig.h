#pragma once

#include <cstdint>

namespace rules {

/// The constants of the daily ticket timer, read at every use.
class IDailyRewardConfig {
public:
    virtual ~IDailyRewardConfig() = default;
    /// Hours that one watched rewarded ad takes off the wait for the next ticket.
    virtual std::int32_t SkipHoursForAd() const = 0;
    /// Hours from a granted ticket to the next one.
    virtual std::int32_t CooldownHours() const = 0;
    /// Tickets that one grant of the timer adds.
    virtual std::int32_t TicketsRewardAmount() const = 0;
};

} // namespace rules
