/*
 * Feeds argument lists to ParseAutoplayOptions and checks which side of the returned variant comes
 * back and what it holds. Two tests read accepted lines field by field. The third walks a table of
 * lines that must be refused, each paired with a piece of the message expected.
 */
#include "AutoplayOptions.h"

#include <gtest/gtest.h>

namespace e2e {
namespace {

TEST(AutoplayOptions, TakesItsOwnAndHandsTheRestToTheGame) {
    // --data-dir and --size are the game's own and stand mixed among the player's options; both
    // must still reach options.game.
    const auto parsed = ParseAutoplayOptions({"--data-dir", "/tmp/d", "--story", "StoryMovie", "--episodes", "1",
                                              "--seed", "42", "--size", "450x1000", "--trace", "run.trace"});
    const auto& options = std::get<AutoplayOptions>(parsed);
    EXPECT_EQ(options.story, "StoryMovie");
    EXPECT_EQ(options.episodes, 1);
    EXPECT_EQ(options.seed, 42u);
    // Not on the line, so the default stays.
    EXPECT_EQ(options.monkeyTaps, 0);
    EXPECT_EQ(options.traceFile, "run.trace");
    EXPECT_EQ(options.game.dataDir, "/tmp/d");
    EXPECT_EQ(options.game.windowSize, QSize(450, 1000));
    // --help is accepted alone, although an empty line is refused for naming nothing to play.
    EXPECT_TRUE(std::get<AutoplayOptions>(ParseAutoplayOptions({"--help"})).game.help);
}

TEST(AutoplayOptions, TakesTheRoadsAndWhatTheyKnowToFail) {
    const auto parsed =
        ParseAutoplayOptions({"--roads", "--data-dir", "d", "--roads-session", "killed", "--clock-ahead", "50",
                              "--known-failing-road", "replay", "--known-raw", "KQ"});
    const auto& options = std::get<AutoplayOptions>(parsed);
    EXPECT_TRUE(options.roads);
    EXPECT_EQ(options.roadsSession, "killed");
    EXPECT_EQ(options.clockAheadHours, 50);
    EXPECT_EQ(options.knownFailingRoads, QStringList{"replay"});
    EXPECT_EQ(options.knownRawTexts, QStringList{"KQ"});
}

TEST(AutoplayOptions, RefusesWhatItCannotUse) {
    // A count of 0 is refused when typed, though the field's default 0 means none: "--monkey 0"
    // fails just as "--monkey -5" does.
    const struct {
        QStringList arguments;
        const char* fragment = nullptr;
    } cases[] = {
        {{}, "give --story ID, --monkey TAPS or --roads"},
        {{"--monkey", "0"}, "wants a count from 1"},
        {{"--monkey", "-5"}, "wants a count from 1"},
        {{"--story", "StorySchool", "--episodes", "many"}, "wants a count from 1"},
        {{"--monkey", "10", "--episodes", "2"}, "--episodes goes with --story"},
        {{"--story"}, "needs a value"},
        {{"--monkey", "10", "--seed", "x"}, "--seed wants a whole number"},
        {{"--monkey", "10", "--fast"}, "unknown option '--fast'"},
        {{"--roads"}, "--roads needs --data-dir"},
        {{"--roads", "--data-dir", "d", "--monkey", "5"}, "--roads plays alone"},
        {{"--roads", "--data-dir", "d", "--roads-session", "second"}, "--roads-session wants one of"},
        {{"--monkey", "5", "--roads-session", "later"}, "--roads-session goes with --roads"},
        {{"--roads", "--data-dir", "d", "--clock-ahead", "soon"}, "--clock-ahead wants hours"},
    };
    for (const auto& c : cases) {
        const auto parsed = ParseAutoplayOptions(c.arguments);
        // Leaves the test at the first line wrongly accepted, as std::get below would throw; a
        // wrong message lets the remaining rows run.
        ASSERT_TRUE(std::holds_alternative<AutoplayOptionsError>(parsed)) << c.arguments.join(' ').toStdString();
        EXPECT_TRUE(std::get<AutoplayOptionsError>(parsed).message.contains(c.fragment))
            << std::get<AutoplayOptionsError>(parsed).message.toStdString();
    }
}

} // namespace
} // namespace e2e
