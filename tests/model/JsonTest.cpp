/*
 * Pins the JSON form of the generated messages in both directions: ToJson must give an exact text,
 * FromJson must keep the order it reads and round-trip, and bad text must end in DecodeError.
 */
#include "model/proto/config/config.pm.h"
#include "model/proto/player/profile.pm.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using protomodel::player::Profile;

TEST(Json, UsesTheSchemaNamesAndTheProto3Mapping) {
    Profile profile;
    profile.currencies.Add(1, 100);
    profile.currencies.Add(2, 1);
    profile.episodesProgress.Add("E1", 0.5f);
    profile.info.emplace().sessionCount = 3;
    profile.inventory.emplace();
    profile.dailyRewardInfo.emplace().rewardReadyTime = 638000000000000000;

    // The currency amounts and rewardReadyTime are 64-bit, which proto3 JSON writes as quoted
    // strings, while the 32-bit sessionCount stays a bare number. The emplaced but empty inventory
    // still prints as {}, because presence counts.
    EXPECT_EQ(profile.ToJson(),
              R"({"currencies":{"1":"100","2":"1"},"inventory":{},"episodesProgress":{"E1":0.5},)"
              R"("info":{"sessionCount":3},"dailyRewardInfo":{"rewardReadyTime":"638000000000000000"}})");

    protomodel::personality::PersonalityConfig personality;
    personality.Id = "Brave";
    EXPECT_EQ(personality.ToJson(), R"({"Id":"Brave"})");

    protomodel::shop::ShopItemConfig item;
    item.currency = protomodel::Common::CurrencyId::Hard;
    EXPECT_EQ(item.ToJson(), R"({"currency":"Hard"})");
}

TEST(Json, ParsingKeepsTheOrderOfTheTextAndRoundTrips) {
    Profile profile = Profile::FromJson(R"({"reputation":{"c":1,"a":2,"b":3},"info":{}})");
    std::vector<std::string> keys;
    for (const auto& [key, value] : profile.reputation) {
        keys.push_back(key);
    }
    EXPECT_EQ(keys, (std::vector<std::string>{"c", "a", "b"}));
    EXPECT_TRUE(profile.info.has_value());
    EXPECT_EQ(Profile::FromJson(profile.ToJson()), profile);
}

TEST(Json, ATextThatIsNotJsonOfTheMessageFails) {
    // A hundred thousand open brackets where a story object belongs: the reader must answer with
    // DecodeError and not run out of stack.
    const std::string deep = R"({"stories":{"s":)" + std::string(100000, '[');
    for (std::string text : {std::string("{"), std::string("[]"), std::string(R"({"nosuchfield":1})"),
                             std::string(R"({"partTicketsAmount":"many"})"), deep}) {
        EXPECT_THROW(Profile::FromJson(text), protomodel::DecodeError) << text.substr(0, 40);
    }
}

} // namespace
