#include "model/DailyRewardInfoExt.h"

#include <cstdint>

namespace model {

namespace {

// Stored times count 100 ns ticks from 0001-01-01 UTC.
constexpr std::int64_t kTicksPerDay = 24LL * 60 * 60 * 10'000'000;
constexpr std::int64_t kTicksAtUnixEpoch = 621'355'968'000'000'000;

std::int64_t Ticks(std::chrono::system_clock::time_point time) {
    using Tick = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
    return std::chrono::duration_cast<Tick>(time.time_since_epoch()).count() + kTicksAtUnixEpoch;
}

} // namespace

bool CanTakeDailyReward(const protomodel::dailyReward::DailyRewardInfo& dailyRewardInfo,
                        std::chrono::system_clock::time_point now) {
    std::int64_t elapsed;
    if (__builtin_sub_overflow(Ticks(now), dailyRewardInfo.collectedTime, &elapsed)) {
        // Only a collection time far in the past can overflow the difference.
        return dailyRewardInfo.collectedTime < 0;
    }
    return elapsed >= kTicksPerDay;
}

bool TryGetCurrentDailyRewardConfig(const protomodel::dailyReward::DailyRewardInfo& dailyRewardInfo,
                                    const protomodel::config::MetaConfig& config,
                                    const protomodel::dailyReward::DailyRewardConfig*& dailyRewardConfig) {
    dailyRewardConfig = nullptr;
    std::int32_t day = dailyRewardInfo.lastCollectedDay;
    if (day < 0 || static_cast<std::size_t>(day) >= config.dailyRewards.size()) {
        return false;
    }
    dailyRewardConfig = &config.dailyRewards[static_cast<std::size_t>(day)];
    return true;
}

} // namespace model
