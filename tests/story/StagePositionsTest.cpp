/*
 * Checks two lookups: the left, right and melanie offsets chosen from a screen's width and height,
 * and whether an id is one of the heroines'.
 */
#include "story/stage/StagePositions.h"

#include "story/commands/MainCharactersId.h"

#include <gtest/gtest.h>

namespace story {
namespace {

TEST(StagePositionsTest, TheScreensShapeChoosesWhereCharactersStand) {
    struct Case {
        int width;
        int height;
        StagePositions expected;
    };
    // The rows go by width divided by height: 1080/2400 and 1125/2500 are both 0.45 and share
    // their offsets, while 1080/1920 is 0.5625 and has others.
    const std::vector<Case> cases = {
        {1080, 2400, {"44.5", "55.5", "58.5"}}, {1080, 2340, {"44.5", "55.5", "58.5"}},
        {1080, 1920, {"41", "59", "62"}},       {1080, 2160, {"43", "57", "60"}},
        {1080, 2220, {"43.5", "57", "60"}},     {1440, 2400, {"40", "60", "63"}},
        {1536, 2048, {"47", "53", "56"}},       {1920, 1080, {"47", "53", "56"}},
        {1125, 2500, {"44.5", "55.5", "58.5"}}, // exactly 0.45
    };
    for (const auto& c : cases) {
        EXPECT_EQ(StagePositions::ForScreen(c.width, c.height), c.expected) << c.width << "x" << c.height;
    }
}

TEST(MainCharactersIdTest, OnlyTheExactHeroineIdsAreHeroines) {
    for (const char* id : {"KQ", "MoviesKQ", "DrakeKQ", "MusicKQ"}) {
        EXPECT_TRUE(MainCharactersId::IsMainCharacter(id)) << id;
    }
    // Near misses: lower case, a suffix, a trailing space and the empty id must all be refused.
    for (const char* id : {"kq", "Melanie", "KQ.Happy", "", "MoviesKQ "}) {
        EXPECT_FALSE(MainCharactersId::IsMainCharacter(id)) << id;
    }
}

} // namespace
} // namespace story
