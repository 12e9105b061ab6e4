/*
 * Replaces the clock, the daily reward settings, the profile storage and the catalogue loader with
 * versions that a test steers through public fields. The profile store has the most behaviour:
 * saves can be held in a queue and let go one by one, which makes the time between asking for a
 * save and its completion visible to a test.
 */
#pragma once

#include "base/CompletionSource.h"
#include "base/Ticks.h"
#include "rules/catalogue/IMetaConfigCreator.h"
#include "rules/profile/IPlayerProfileManager.h"
#include "rules/server/IDailyRewardConfig.h"
#include "rules/server/ITimeProvider.h"

#include <deque>
#include <functional>
#include <optional>
#include <stdexcept>
#include <vector>

namespace rules::testing {

class FakeTimeProvider final : public ITimeProvider {
public:
    // Time stands still until a test changes this value; GetCurrentServerTime converts it anew at
    // each call.
    std::int64_t nowTicks = 638'000'000'000'000'000;

    base::Task<> InitializeAsync(base::CancellationToken) override { co_return; }
    std::chrono::system_clock::time_point GetCurrentServerTime() override { return base::Ticks::ToTimePoint(nowTicks); }
    bool IsRunning() const override { return true; }
};

class FakeDailyRewardConfig final : public IDailyRewardConfig {
public:
    std::int32_t SkipHoursForAd() const override { return 1; }
    std::int32_t CooldownHours() const override { return 24; }
    std::int32_t TicketsRewardAmount() const override { return 1; }
};

/// A profile store in memory; each save records the profile as it was written. Saves can be held back.
class FakeProfileManager final : public IPlayerProfileManager {
public:
    // What LoadAsync returns. Saving does not update it, so a test that plays a reload must set it
    // itself.
    std::optional<Profile> stored;
    std::vector<Profile> saved;
    // Alters just the result of SaveAsync; the profile is added to saved even when this is false.
    bool saveSucceeds = true;
    bool holdSaves = false;
    std::deque<base::CompletionSource<>> heldSaves;
    std::function<Profile(const MetaConfig&)> create = [](const MetaConfig&) { return Profile{}; };

    base::Task<Profile> CreateProfile(const MetaConfig& config) override {
        Profile profile = create(config);
        // Creation saves too, so it adds an entry to saved and waits while saves are held. The
        // result of the save is not looked at.
        co_await SaveAsync(profile);
        co_return std::move(profile);
    }
    base::Task<std::optional<Profile>> LoadAsync(const MetaConfig&) override { co_return stored; }
    /// Takes the profile as it is at the call, as the real storage encodes it at once.
    base::Task<bool> SaveAsync(const Profile& profile) override {
        // Must come before the wait: the caller may change its profile while the save is held, and
        // that change must not show in saved.
        Profile copy = profile;
        if (holdSaves) {
            base::CompletionSource<> release;
            // The queue holds a copy of the source; completing that copy ends the wait on this
            // one.
            heldSaves.push_back(release);
            co_await release.Task();
        }
        saved.push_back(std::move(copy));
        co_return saveSucceeds;
    }
    base::Task<bool> Drop() override { co_return true; }

    /// Lets the oldest held save complete.
    void ReleaseSave() {
        auto next = heldSaves.front();
        // Taken off the queue before it is completed, because completing it may resume code that
        // queues another save. At least one save must be held when this is called.
        heldSaves.pop_front();
        next.SetResult();
    }
};

class FakeConfigCreator final : public IMetaConfigCreator {
public:
    std::optional<MetaConfig> config;
    base::Task<MetaConfig> Create() override {
        // Left unset, the field makes loading fail, which is how a test plays a broken catalogue.
        if (!config) {
            throw std::runtime_error("The catalogue cannot be loaded");
        }
        co_return *config;
    }
    base::Task<MetaConfig> Create(std::string) override { return Create(); }
    bool Validate(std::string_view) const override { return true; }
};

} // namespace rules::testing
