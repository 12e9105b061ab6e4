#pragma once

#include "rules/server/IDailyRewardConfig.h"

namespace monetization {

/// A ticket every hour, for trying the timer out by hand.
class TestDailyRewardConfig final : public rules::IDailyRewardConfig {
public:
    std::int32_t SkipHoursForAd() const override { return 1; }
    std::int32_t CooldownHours() const override { return 1; }
    std::int32_t TicketsRewardAmount() const override { return 1; }
};

} // namespace monetization
