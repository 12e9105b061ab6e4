#pragma once

#include "rules/server/IDailyRewardConfig.h"

namespace monetization {

/// The ticket timer's constants of the released game.
class ConstantDailyRewardConfig final : public rules::IDailyRewardConfig {
public:
    std::int32_t SkipHoursForAd() const override { return 1; }
    std::int32_t CooldownHours() const override { return 24; }
    std::int32_t TicketsRewardAmount() const override { return 1; }
};

} // namespace monetization
