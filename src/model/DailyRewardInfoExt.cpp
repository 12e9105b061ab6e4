/*
 * Answers whether the next calendar reward is due and which one it is, from the profile's last
 * collection time and day.
 */
#include "model/DailyRewardInfoExt.h"

#include "base/Ticks.h"

#include <cstdint>

namespace model {

bool CanTakeDailyReward(const protomodel::dailyReward::DailyRewardInfo& dailyRewardInfo,
                        std::chrono::system_clock::time_point now) {
    std::int64_t elapsed = base::Ticks::Subtract(base::Ticks::FromTimePoint(now), dailyRewardInfo.collectedTime);
    // Exactly one day is enough. If the clock was set back before the collection time, the
    // difference is negative and the answer is no.
    return elapsed >= base::Ticks::PerDay;
}

bool TryGetCurrentDailyRewardConfig(const protomodel::dailyReward::DailyRewardInfo& dailyRewardInfo,
                                    const protomodel::config::MetaConfig& config,
                                    const protomodel::dailyReward::DailyRewardConfig*& dailyRewardConfig) {
    dailyRewardConfig = nullptr;
    std::int32_t day = dailyRewardInfo.lastCollectedDay;
    // The last collected day serves directly as the index of the next reward. With seven rewards,
    // day 3 selects index 3, the fourth entry, and day 7 is out of range, so nothing is left. The
    // sign is checked before the cast, which would turn a negative day into a huge index.
    if (day < 0 || static_cast<std::size_t>(day) >= config.dailyRewards.size()) {
        return false;
    }
    dailyRewardConfig = &config.dailyRewards[static_cast<std::size_t>(day)];
    return true;
}

} // namespace model
