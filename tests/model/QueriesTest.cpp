/*
 * Exercises the free functions in model that answer questions about a profile, a daily reward, a
 * shop item and the skin catalogue. Each test fills plain messages in memory, calls the query and
 * checks both the answer and what the query leaves in its out-parameter. Several queries hand back
 * pointers into the config, so the tests compare addresses and keep the config alive while they
 * use the results. The skin tests share one small catalogue built by their fixture.
 */
#include "model/DailyRewardInfoExt.h"
#include "model/MetaConfigExt.h"
#include "model/ProfileExt.h"
#include "model/ShopItemConfigExt.h"

#include <chrono>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using namespace std::chrono_literals;
using protomodel::config::MetaConfig;
using protomodel::player::Profile;

TEST(ProfileQueries, PersonalityValueIsFoundOnlyThroughAllThreeEntries) {
    Profile profile;
    auto& values = profile.stories.Add("StorySchool", {}).personalitiesByCharacter.Add("KQ", {}).personalityValues;
    values.Add("Brave", 0);
    values.Add("Kind", 5);

    struct Case {
        const char* story;
        const char* character;
        const char* personality;
        bool found;
        std::int32_t value;
    };
    // The first two cases both count as found although Brave holds 0: a stored zero is not the
    // same as a missing entry. The other three each break one link of the chain, namely story,
    // character and personality.
    for (const Case& c : {Case{"StorySchool", "KQ", "Kind", true, 5}, Case{"StorySchool", "KQ", "Brave", true, 0},
                          Case{"StoryMovie", "KQ", "Kind", false, 0}, Case{"StorySchool", "Melanie", "Kind", false, 0},
                          Case{"StorySchool", "KQ", "Shy", false, 0}}) {
        // Starts at a value no case expects, so a failed look-up passes only if it writes 0 to the
        // out-parameter.
        std::int32_t value = 99;
        EXPECT_EQ(model::TryGetPersonalityValue(profile, c.story, c.character, c.personality, value), c.found)
            << c.story << "/" << c.character << "/" << c.personality;
        EXPECT_EQ(value, c.value);
    }
}

TEST(ProfileQueries, SkinIsAppliedUnderAnyTypeUntilTheTypeIsTakenOff) {
    Profile profile;
    auto& applied = profile.appliedSkins.Add("KQ", {}).skins;
    applied.Add("hair", "KQ_hair_red");
    applied.Add("dress", "KQ_dress_blue");

    EXPECT_TRUE(model::IsSkinApplied(profile, "KQ_dress_blue", "KQ"));
    EXPECT_TRUE(model::IsSkinApplied(profile, "KQ_hair_red", "KQ"));
    EXPECT_FALSE(model::IsSkinApplied(profile, "KQ_dress_blue", "Melanie"));
    // Taking a type off leaves its key in the map with an empty skin id, so the query has to
    // compare the values and not just find the key.
    applied.Set("dress", "");
    EXPECT_FALSE(model::IsSkinApplied(profile, "KQ_dress_blue", "KQ"));
}

TEST(ProfileQueries, SkinIsAvailableOnlyWhenTheCharacterOwnsIt) {
    Profile profile;
    // With no inventory emplaced yet the answer must be a plain no.
    EXPECT_FALSE(model::IsSkinAvailable(profile, "KQ_hair_red", "KQ"));
    profile.inventory.emplace().availableSkins.Add("KQ", {}).skins = {"KQ_hair_red"};
    EXPECT_TRUE(model::IsSkinAvailable(profile, "KQ_hair_red", "KQ"));
    EXPECT_FALSE(model::IsSkinAvailable(profile, "KQ_hair_blue", "KQ"));
    EXPECT_FALSE(model::IsSkinAvailable(profile, "KQ_hair_red", "Melanie"));
}

// Written out rather than taken from the code under test.
std::int64_t TicksAt(std::chrono::system_clock::time_point time) {
    // Nanoseconds divided by 100 give ticks, so one second is 10,000,000 of them. The constant is
    // the tick value at the clock's own epoch.
    return std::chrono::duration_cast<std::chrono::nanoseconds>(time.time_since_epoch()).count() / 100 +
           621'355'968'000'000'000;
}

TEST(DailyRewardQueries, ARewardCanBeTakenOnceAFullDayHasPassed) {
    // A fixed moment, 09:00 on 29 December 2026, passed in as an argument so that the result does
    // not depend on when the test runs.
    auto now = std::chrono::system_clock::time_point(std::chrono::sys_days(std::chrono::year(2026) / 12 / 29)) + 9h;
    protomodel::dailyReward::DailyRewardInfo info;
    EXPECT_TRUE(model::CanTakeDailyReward(info, now)); // never collected

    // Collected 23 hours, 59 minutes and 59 seconds ago, one second short of the full day.
    info.collectedTime = TicksAt(now - 24h + 1s);
    EXPECT_FALSE(model::CanTakeDailyReward(info, now));
    // Exactly 24 hours ago: the limit itself already counts as a full day.
    info.collectedTime = TicksAt(now - 24h);
    EXPECT_TRUE(model::CanTakeDailyReward(info, now));
    // A collection time ahead of now gives a negative span, which must not read as a day passed.
    info.collectedTime = TicksAt(now + 1h);
    EXPECT_FALSE(model::CanTakeDailyReward(info, now));
    // Subtracting this from the current ticks would overflow a signed 64-bit integer, yet the
    // answer must still be that a long time has passed.
    info.collectedTime = INT64_MIN;
    EXPECT_TRUE(model::CanTakeDailyReward(info, now));
}

TEST(DailyRewardQueries, TheNextRewardIsTheOneAtTheCountOfRewardsTaken) {
    MetaConfig config;
    config.dailyRewards.resize(3);
    config.dailyRewards[1].reward = "soft#50";
    protomodel::dailyReward::DailyRewardInfo info;
    const protomodel::dailyReward::DailyRewardConfig* reward = nullptr;

    info.lastCollectedDay = 1;
    ASSERT_TRUE(model::TryGetCurrentDailyRewardConfig(info, config, reward));
    // The address is compared, not the content: the query points into the config's own list, at
    // index 1 for a count of 1.
    EXPECT_EQ(reward, &config.dailyRewards[1]);
    // 3 is the first index past the three rewards and -1 lies below the first. The pointer still
    // holds the earlier hit when day 3 is tried, so the query has to clear it on failure.
    for (std::int32_t day : {3, -1}) {
        info.lastCollectedDay = day;
        EXPECT_FALSE(model::TryGetCurrentDailyRewardConfig(info, config, reward)) << day;
        EXPECT_EQ(reward, nullptr);
    }
}

TEST(ShopItemQueries, AdUnitIdIsTheAndroidPlacementOnEveryPlatform) {
    protomodel::shop::ShopItemConfig item;
    item.iosAdsPlacementId = "ios_rewarded";
    // The iOS id alone must not be used as a substitute; the answer stays empty until
    // adsPlacementId is set.
    EXPECT_EQ(model::AdUnitId(item), "");
    item.adsPlacementId = "rewarded_tile";
    EXPECT_EQ(model::AdUnitId(item), "rewarded_tile");
}

// Holds a catalogue whose insertion order matters: KQ's two hair skins are separated by a dress
// and by a skin of Melanie's, so a grouping that relied on neighbours would show up.
class SkinQueries : public testing::Test {
protected:
    SkinQueries() {
        for (const char* id : {"hair", "dress", "shoes"}) {
            config.skinTypes.Add(id, {}).id = id;
        }
        AddSkin("KQ_hair_red", "KQ", "hair");
        AddSkin("KQ_dress_blue", "KQ", "dress");
        AddSkin("Mel_hair_black", "Melanie", "hair");
        AddSkin("KQ_hair_blond", "KQ", "hair");
        // The type "hat" is deliberately not among the skin types, which makes Melanie the
        // character whose type queries fail.
        AddSkin("Mel_hat", "Melanie", "hat");
    }

    void AddSkin(const char* id, const char* character, const char* type) {
        auto& skin = config.skins.Add(id, {});
        skin.id = id;
        skin.characterId = character;
        skin.typeId = type;
    }

    // Turns the pointers into ids for readable comparisons; the pointers must still refer to a
    // living config.
    static std::vector<std::string> Ids(const std::vector<const protomodel::skin::SkinConfig*>& skins) {
        std::vector<std::string> ids;
        for (const auto* skin : skins) {
            ids.push_back(skin->id);
        }
        return ids;
    }

    MetaConfig config;
};

TEST_F(SkinQueries, TypesComeInFirstAppearanceOrderWithTheirSkinsInCatalogueOrder) {
    auto types = model::GetSkinTypesByCharacter(config, "KQ");
    ASSERT_EQ(types.size(), 2u);
    // Hair comes first because KQ_hair_red is KQ's first skin; the later KQ_hair_blond adds no
    // second hair entry.
    EXPECT_EQ(types[0], config.skinTypes.TryGet("hair"));
    EXPECT_EQ(types[1], config.skinTypes.TryGet("dress"));

    auto mapped = model::GetSkinsMappedOnSkinTypeByCharacter(config, "KQ");
    std::vector<std::string> order;
    for (const auto& [type, skins] : mapped) {
        order.push_back(type->id);
    }
    EXPECT_EQ(order, (std::vector<std::string>{"hair", "dress"}));
    const auto* hair = mapped.Find(config.skinTypes.At("hair"));
    ASSERT_NE(hair, nullptr);
    EXPECT_EQ(Ids(*hair), (std::vector<std::string>{"KQ_hair_red", "KQ_hair_blond"}));
    EXPECT_EQ((*hair)[0], config.skins.TryGet("KQ_hair_red"));

    // A separate copy of the type must find the same group, so keys match by content and not by
    // address.
    protomodel::skin::SkinTypeConfig equalDress = config.skinTypes.At("dress");
    ASSERT_NE(mapped.Find(equalDress), nullptr);
    EXPECT_EQ(Ids(*mapped.Find(equalDress)), (std::vector<std::string>{"KQ_dress_blue"}));
    // Shoes is a known type, but KQ has no skin of it, so it gets no entry rather than an empty
    // list.
    EXPECT_EQ(mapped.Find(config.skinTypes.At("shoes")), nullptr);
}

TEST_F(SkinQueries, ListsHoldOnlyTheCharactersSkinsComparedExactly) {
    EXPECT_EQ(Ids(model::GetSkinsByCharacter(config, "KQ")),
              (std::vector<std::string>{"KQ_hair_red", "KQ_dress_blue", "KQ_hair_blond"}));
    EXPECT_EQ(Ids(model::GetSkinsByCharacterAndType(config, "KQ", "hair")),
              (std::vector<std::string>{"KQ_hair_red", "KQ_hair_blond"}));
    EXPECT_TRUE(model::GetSkinsByCharacterAndType(config, "KQ", "shoes").empty());
    EXPECT_TRUE(model::GetSkinsByCharacter(config, "kq").empty());
    EXPECT_TRUE(model::GetSkinsMappedOnSkinTypeByCharacter(config, "kq").empty());
}

TEST_F(SkinQueries, ASkinTypeMissingFromTheCatalogueFailsOnlyThatCharactersTypeQueries) {
    // The unary plus turns each lambda into a plain function pointer; without it the two would
    // have different types and could not share one braced list.
    for (auto query : {+[](const MetaConfig& c) { model::GetSkinTypesByCharacter(c, "Melanie"); },
                       +[](const MetaConfig& c) { model::GetSkinsMappedOnSkinTypeByCharacter(c, "Melanie"); }}) {
        try {
            query(config);
            // Reached only when the query returns normally, which would otherwise let the test
            // pass unnoticed.
            ADD_FAILURE() << "expected the query to fail";
        } catch (const std::invalid_argument& error) {
            EXPECT_STREQ(error.what(), "Fail to find skin type config with id hat");
        }
    }
    // Listing skins by character does not resolve their types, so the unknown "hat" does no harm
    // here, and KQ's type query never meets it.
    EXPECT_EQ(model::GetSkinsByCharacter(config, "Melanie").size(), 2u);
    EXPECT_EQ(model::GetSkinTypesByCharacter(config, "KQ").size(), 2u);
}

TEST(SkinQueriesOnAnEmptyCatalogue, AnswerEmptyResults) {
    MetaConfig config;
    EXPECT_TRUE(model::GetSkinsByCharacter(config, "KQ").empty());
    EXPECT_TRUE(model::GetSkinTypesByCharacter(config, "KQ").empty());
    EXPECT_TRUE(model::GetSkinsByCharacterAndType(config, "KQ", "hair").empty());
    EXPECT_TRUE(model::GetSkinsMappedOnSkinTypeByCharacter(config, "KQ").empty());
}

} // namespace
