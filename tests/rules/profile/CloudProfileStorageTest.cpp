/*
 * Checks that CloudProfileStorage runs its saves and loads one after another and how it answers a
 * failing store. The fake store parks each save or load in a queue, and the test releases the
 * oldest with Finish. Results are read straight after Finish, so the tests rely on the waiting
 * code continuing inside that call.
 */
#include "rules/profile/CloudProfileStorage.h"

#include "../RulesTestSupport.h"
#include "base/CompletionSource.h"
#include "rules/profile/ICloudSaveStore.h"

#include <deque>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace rules {
namespace {

using ::testing::HasSubstr;
using testing::LogCapture;

/// A cloud store whose calls wait until the test lets them finish, one at a time in order.
class HeldCloudStore final : public ICloudSaveStore {
public:
    std::map<std::string, std::string> values;
    std::vector<std::string> calls;
    std::deque<base::CompletionSource<>> pending;
    // Read when a held call is released, not when it starts, so it can be changed while a call
    // waits.
    bool fails = false;

    // The values are written only after the wait, so a save that fails leaves them as they were.
    base::Task<> ForceSaveAsync(std::map<std::string, std::string> saved) override {
        calls.push_back("save started");
        co_await Hold();
        for (auto& [key, value] : saved) {
            values[key] = value;
        }
        calls.push_back("save ended");
    }
    base::Task<std::map<std::string, std::string>> LoadAsync(std::set<std::string> keys) override {
        calls.push_back("load started");
        co_await Hold();
        std::map<std::string, std::string> found;
        for (const auto& key : keys) {
            if (values.contains(key)) {
                found[key] = values[key];
            }
        }
        co_return found;
    }
    // Does not wait in the queue: a deletion ends at once, without a Finish.
    base::Task<> ForceDeleteAsync(std::string key) override {
        if (fails) {
            throw std::runtime_error("the store is offline");
        }
        values.erase(key);
        co_return;
    }

    // At least one call must be waiting. The entry is taken off before it is completed, because
    // the resumed code may start the next call and push a new entry.
    void Finish() {
        auto next = pending.front();
        pending.pop_front();
        next.SetResult();
    }

private:
    // The queue gets a copy of the source; completing that copy also ends the wait on the local
    // one.
    base::Task<> Hold() {
        base::CompletionSource<> done;
        pending.push_back(done);
        co_await done.Task();
        if (fails) {
            throw std::runtime_error("the store is offline");
        }
    }
};

Profile SomeProfile(std::int64_t soft) {
    Profile profile;
    profile.currencies.Add(1, soft);
    profile.info.emplace().sessionCount = 2;
    return profile;
}

TEST(CloudProfileStorage, OneSaveOrLoadRunsAtATimeInTheOrderAsked) {
    HeldCloudStore store;
    CloudProfileStorage storage(store);
    const Profile first = SomeProfile(1);
    const Profile second = SomeProfile(2);
    auto save1 = storage.SaveAsync(first);
    auto save2 = storage.SaveAsync(second);
    auto load = storage.LoadAsync();
    // The second save and the load were asked for but have not reached the store.
    EXPECT_EQ(store.calls, std::vector<std::string>{"save started"});
    store.Finish();
    EXPECT_TRUE(save1.Result());
    EXPECT_EQ(store.calls.back(), "save started") << "the second save starts once the first has ended";
    // This ends the second save and lets the load start; the next Finish ends the load, which
    // therefore sees the second profile.
    store.Finish();
    store.Finish();
    EXPECT_TRUE(save2.Result());
    EXPECT_EQ(load.Result(), second);
    EXPECT_EQ(store.values.at("profileKey"), second.ToJson());
}

TEST(CloudProfileStorage, AMissingOrEmptyValueIsNoProfileAndFailuresAreAnswered) {
    HeldCloudStore store;
    CloudProfileStorage storage(store);
    auto missing = storage.LoadAsync();
    store.Finish();
    EXPECT_EQ(missing.Result(), std::nullopt);
    store.values["profileKey"] = "";
    auto empty = storage.LoadAsync();
    store.Finish();
    EXPECT_EQ(empty.Result(), std::nullopt);

    // A failed save answers false and is logged; a failed load answers the same empty result as a
    // missing profile.
    store.fails = true;
    LogCapture log;
    auto save = storage.SaveAsync(SomeProfile(3));
    store.Finish();
    EXPECT_FALSE(save.Result());
    EXPECT_THAT(log.Text(), HasSubstr("Unable to save profile to cloud storage: the store is offline"));
    auto load = storage.LoadAsync();
    store.Finish();
    EXPECT_EQ(load.Result(), std::nullopt);
    EXPECT_TRUE(storage.Drop().IsFailed()) << "a failed deletion is not caught";
}

} // namespace
} // namespace rules
