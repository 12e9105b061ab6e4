#include "Bytes.h"
#include "PlayedProfile.h"
#include "model/proto/config/config.pm.h"
#include "model/proto/player/profile.pm.h"

#include <cctype>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using protomodel::player::Profile;
using protomodel::story::Story;

template <class K, class V> std::vector<K> Keys(const protomodel::Map<K, V>& map) {
    std::vector<K> keys;
    for (const auto& [key, value] : map) {
        keys.push_back(key);
    }
    return keys;
}

Profile RoundTrip(const Profile& profile) {
    return Profile::Decode(profile.Encode());
}

TEST(MapOrder, SetKeepsPlaceRemoveThenAddGoesLastAndEncodingKeepsBoth) {
    Profile profile;
    profile.reputation.Add("a", 1);
    profile.reputation.Add("b", 2);
    profile.reputation.Add("c", 3);

    profile.reputation.Set("b", 20);
    EXPECT_EQ(Keys(profile.reputation), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(Keys(RoundTrip(profile).reputation), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(RoundTrip(profile).reputation.At("b"), 20);

    EXPECT_TRUE(profile.reputation.Remove("a"));
    profile.reputation.Add("a", 10);
    EXPECT_EQ(Keys(profile.reputation), (std::vector<std::string>{"b", "c", "a"}));
    EXPECT_EQ(Keys(RoundTrip(profile).reputation), (std::vector<std::string>{"b", "c", "a"}));
}

TEST(MapOrder, AddingAPresentKeyThrowsAndLeavesTheMap) {
    protomodel::Map<std::string, std::int32_t> map;
    map.Add("a", 1);
    map.Add("b", 2);
    EXPECT_THROW(map.Add("b", 3), protomodel::DuplicateKeyError);
    EXPECT_EQ(map.At("b"), 2);
    EXPECT_EQ(Keys(map), (std::vector<std::string>{"a", "b"}));
    EXPECT_THROW(map.At("z"), protomodel::MissingKeyError);
    EXPECT_EQ(map.TryGet("z"), nullptr);
    EXPECT_FALSE(map.Remove("z"));
}

TEST(MapOrder, ARepeatedKeyInTheBytesTakesTheLaterValueInTheEarlierPlace) {
    using namespace bytes;
    auto entry = [](const std::string& key, std::uint64_t value) { return Record(1, key) + Number(2, value); };
    std::string encoded = Record(6, entry("a", 1)) + Record(6, entry("b", 5)) + Record(6, entry("a", 2));
    Profile profile = Profile::Decode(encoded);
    EXPECT_EQ(Keys(profile.reputation), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(profile.reputation.At("a"), 2);
    EXPECT_EQ(profile.reputation.At("b"), 5);
}

TEST(Presence, EmptyMessagesKeepTheirPresenceAndAbsentOnesStayAbsent) {
    Profile profile;
    profile.stories.Add("StorySchool", Story{});
    profile.info.emplace();
    Profile loaded = RoundTrip(profile);
    ASSERT_NE(loaded.stories.TryGet("StorySchool"), nullptr);
    EXPECT_TRUE(loaded.info.has_value());
    EXPECT_FALSE(loaded.inventory.has_value());
    EXPECT_FALSE(loaded.dailyRewardInfo.has_value());
    EXPECT_EQ(loaded, profile);

    Profile withoutInfo = profile;
    withoutInfo.info.reset();
    EXPECT_NE(withoutInfo, profile);
}

TEST(Presence, DefaultsAreNotWrittenAndZeroBytesReadAsAnEmptyProfile) {
    protomodel::story::StoryConfig story;
    story.storyId = "";
    story.priority = 0;
    EXPECT_EQ(story.Encode(), "");
    story.storyId = "StoryMovie";
    EXPECT_EQ(protomodel::story::StoryConfig::Decode(story.Encode()).storyId, "StoryMovie");

    Profile empty = Profile::Decode("");
    EXPECT_EQ(empty, Profile{});
    EXPECT_TRUE(empty.currencies.empty());
    EXPECT_TRUE(empty.viewedHints.empty());
    EXPECT_FALSE(empty.inventory || empty.info || empty.dailyRewardInfo);
}

TEST(UnknownFields, AreWrittenBackUnchanged) {
    using namespace bytes;
    std::string unknown = Number(40, 7) + Record(41, "later") + Tag(42, 5) + std::string("\x01\x02\x03\x04", 4);
    Profile profile = Profile::Decode(Number(19, 3) + unknown);
    EXPECT_EQ(profile.partTicketsAmount, 3);
    profile.partTicketsAmount = 4;
    EXPECT_EQ(profile.Encode(), Number(19, 4) + unknown);
}

TEST(Decoding, RepeatedFieldsFollowTheWireRules) {
    using namespace bytes;
    // A scalar seen twice keeps the last value; a message field seen twice is merged.
    std::string encoded = Number(19, 1) + Number(19, 2) + Record(18, Number(1, 5)) + Record(18, Number(3, 9));
    Profile profile = Profile::Decode(encoded);
    EXPECT_EQ(profile.partTicketsAmount, 2);
    ASSERT_TRUE(profile.dailyRewardInfo);
    EXPECT_EQ(profile.dailyRewardInfo->lastCollectedDay, 5);
    EXPECT_EQ(profile.dailyRewardInfo->rewardReadyTime, 9);
}

TEST(Decoding, EnumsAreOpenAndNegativeNumbersSurvive) {
    protomodel::shop::ShopItemConfig item;
    item.currency = static_cast<protomodel::Common::CurrencyId>(7);
    item.slotSize = protomodel::shop::ShopSlotSize::Offer;
    item.currencyPrice = -5;
    auto decoded = protomodel::shop::ShopItemConfig::Decode(item.Encode());
    EXPECT_EQ(static_cast<int>(decoded.currency), 7);
    EXPECT_EQ(decoded.slotSize, protomodel::shop::ShopSlotSize::Offer);
    EXPECT_EQ(decoded.currencyPrice, -5);
    EXPECT_EQ(decoded, item);
}

TEST(Values, APlayedProfileRoundTripsAndMapOrderCountsForNeitherEqualityNorHash) {
    Profile played = PlayedProfile();
    EXPECT_EQ(RoundTrip(played), played);
    EXPECT_EQ(RoundTrip(played).Encode(), played.Encode());

    Profile reordered = played;
    reordered.currencies.Remove(1);
    reordered.currencies.Add(1, 12'345);
    EXPECT_NE(reordered.Encode(), played.Encode());
    EXPECT_EQ(reordered, played);
    EXPECT_EQ(std::hash<Profile>{}(reordered), std::hash<Profile>{}(played));
}

TEST(Values, EveryFieldKindTakesPartInEqualityAndHash) {
    const Profile played = PlayedProfile();
    struct Change {
        const char* what;
        void (*apply)(Profile&);
    };
    const Change changes[] = {
        {"a float's sign", [](Profile& p) { p.episodesProgress.Set("StorySchool_E1", -0.0f); }},
        {"an absent message", [](Profile& p) { p.inventory.reset(); }},
        {"list order", [](Profile& p) { std::swap(p.viewedHints[0], p.viewedHints[1]); }},
        {"a nested map value", [](Profile& p) { p.appliedSkins.At("KQ").skins.Set("hair", ""); }},
        {"a deep scalar", [](Profile& p) { p.stories.At("StoryMusic").episodes.At("StoryMusic_E3").rewardTaken ^= 1; }},
        {"a map key",
         [](Profile& p) {
             p.reputation.Remove("KQStorySchoolChar0");
             p.reputation.Add("KQStorySchoolChar9", -7);
         }},
        {"unknown fields", [](Profile& p) { p._unknownFields = "\xc0\x02\x07"; }},
    };
    for (const Change& change : changes) {
        Profile changed = played;
        change.apply(changed);
        EXPECT_NE(changed, played) << change.what;
        EXPECT_NE(std::hash<Profile>{}(changed), std::hash<Profile>{}(played)) << change.what;
    }
}

TEST(Decoding, DamagedBytesEitherDecodeToAStableValueOrFailCleanly) {
    Profile profile;
    profile.currencies.Add(1, 300);
    profile.appliedSkins.Add("KQ", {}).skins.Add("hair", "KQ_hair_red");
    profile.episodesProgress.Add("E1", 0.25f);
    profile.stories.Add("S", {}).episodes.Add("E1", {}).personalityTransactions.push_back({"KQ", "Brave", -1});
    profile.info.emplace().sessionCount = 4;
    profile.viewedHints = {"h"};
    const std::string good = profile.Encode();

    std::vector<std::string> inputs;
    for (std::size_t length = 0; length < good.size(); ++length) {
        inputs.push_back(good.substr(0, length));
    }
    for (std::size_t i = 0; i < good.size(); ++i) {
        for (char damage : {'\x00', '\x07', '\x7f', '\x80', '\xff'}) {
            std::string damaged = good;
            damaged[i] = damage;
            inputs.push_back(damaged);
        }
    }
    int rejected = 0;
    for (const std::string& input : inputs) {
        try {
            Profile decoded = Profile::Decode(input);
            EXPECT_EQ(Profile::Decode(decoded.Encode()), decoded);
        } catch (const protomodel::DecodeError&) {
            ++rejected;
        }
    }
    EXPECT_GT(rejected, 0);
}

struct Malformed {
    const char* what;
    std::string bytes;
};

class MalformedBytes : public testing::TestWithParam<Malformed> {};

TEST_P(MalformedBytes, FailTheDecode) {
    EXPECT_THROW(Profile::Decode(GetParam().bytes), protomodel::DecodeError) << GetParam().what;
}

std::string NestedGroups(int depth) {
    std::string text;
    for (int i = 0; i < depth; ++i) {
        text += bytes::Tag(50, 3);
    }
    return text;
}

INSTANTIATE_TEST_SUITE_P(
    Profile, MalformedBytes,
    testing::Values(Malformed{"truncated number", bytes::Tag(19, 0) + "\x80"},
                    Malformed{"truncated text", bytes::Tag(14, 2) + bytes::Varint(5) + "ab"},
                    Malformed{"length past the end", bytes::Tag(17, 2) + bytes::Varint(0xffffffffu)},
                    Malformed{"huge 64-bit length", bytes::Tag(17, 2) + bytes::Varint(0x7fffffffffffffffu)},
                    Malformed{"length past 32 bits", bytes::Tag(14, 2) + bytes::Varint((1ULL << 32) + 1) + "x"},
                    Malformed{"zero tag", std::string("\x00", 1)},
                    Malformed{"field number zero", std::string("\x02\x00", 2)},
                    Malformed{"invalid wire type", bytes::Tag(30, 6) + "x"},
                    Malformed{"wrong wire type for a known field", bytes::Tag(19, 2) + bytes::Varint(0)},
                    Malformed{"wrong wire type inside a map entry",
                              bytes::Record(6, bytes::Tag(1, 0) + bytes::Varint(1))},
                    Malformed{"stray end of group", bytes::Tag(30, 4)},
                    Malformed{"unterminated group", bytes::Tag(30, 3) + bytes::Number(1, 1)},
                    Malformed{"groups nested past the limit", NestedGroups(100000)},
                    Malformed{"entry longer than its message",
                              bytes::Tag(17, 2) + bytes::Varint(2) + bytes::Tag(1, 0) + bytes::Varint(300)}),
    [](const testing::TestParamInfo<Malformed>& info) {
        std::string name;
        bool upper = true;
        for (const char* c = info.param.what; *c != 0; ++c) {
            if (*c == ' ' || *c == '-') {
                upper = true;
            } else if (std::isalnum(static_cast<unsigned char>(*c))) {
                name += upper ? static_cast<char>(std::toupper(static_cast<unsigned char>(*c))) : *c;
                upper = false;
            }
        }
        return name;
    });

} // namespace
