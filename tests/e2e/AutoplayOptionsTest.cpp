#include "AutoplayOptions.h"

#include <gtest/gtest.h>

namespace e2e {
namespace {

TEST(AutoplayOptions, TakesItsOwnAndHandsTheRestToTheGame) {
    const auto parsed = ParseAutoplayOptions({"--data-dir", "/tmp/d", "--story", "StoryMovie", "--episodes", "1",
                                              "--seed", "42", "--size", "450x1000", "--trace", "run.trace"});
    const auto& options = std::get<AutoplayOptions>(parsed);
    EXPECT_EQ(options.story, "StoryMovie");
    EXPECT_EQ(options.episodes, 1);
    EXPECT_EQ(options.seed, 42u);
    EXPECT_EQ(options.monkeyTaps, 0);
    EXPECT_EQ(options.traceFile, "run.trace");
    EXPECT_EQ(options.game.dataDir, "/tmp/d");
    EXPECT_EQ(options.game.windowSize, QSize(450, 1000));
    EXPECT_TRUE(std::get<AutoplayOptions>(ParseAutoplayOptions({"--help"})).game.help);
}

TEST(AutoplayOptions, RefusesWhatItCannotUse) {
    const struct {
        QStringList arguments;
        const char* fragment = nullptr;
    } cases[] = {
        {{}, "give --story ID or --monkey TAPS"},
        {{"--monkey", "0"}, "wants a count from 1"},
        {{"--monkey", "-5"}, "wants a count from 1"},
        {{"--story", "StorySchool", "--episodes", "many"}, "wants a count from 1"},
        {{"--monkey", "10", "--episodes", "2"}, "--episodes goes with --story"},
        {{"--story"}, "needs a value"},
        {{"--monkey", "10", "--seed", "x"}, "--seed wants a whole number"},
        {{"--monkey", "10", "--fast"}, "unknown option '--fast'"},
    };
    for (const auto& c : cases) {
        const auto parsed = ParseAutoplayOptions(c.arguments);
        ASSERT_TRUE(std::holds_alternative<AutoplayOptionsError>(parsed)) << c.arguments.join(' ').toStdString();
        EXPECT_TRUE(std::get<AutoplayOptionsError>(parsed).message.contains(c.fragment))
            << std::get<AutoplayOptionsError>(parsed).message.toStdString();
    }
}

} // namespace
} // namespace e2e
