#pragma once

#include "model/proto/config/config.pm.h"
#include "model/proto/dailyReward/dailyReward.pm.h"

#include <chrono>

/// Queries on the calendar reward state of the profile.
namespace model {

/// Whether a full day has passed since the last calendar reward was taken; `now` is the device's UTC time.
bool CanTakeDailyReward(const protomodel::dailyReward::DailyRewardInfo& dailyRewardInfo,
                        std::chrono::system_clock::time_point now);

/// Points `dailyRewardConfig` at the catalogue's next calendar reward, or at nothing when every one was taken.
bool TryGetCurrentDailyRewardConfig(const protomodel::dailyReward::DailyRewardInfo& dailyRewardInfo,
                                    const protomodel::config::MetaConfig& config,
                                    const protomodel::dailyReward::DailyRewardConfig*& dailyRewardConfig);

} // namespace model
