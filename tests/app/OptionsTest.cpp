/*
 * Checks the command-line parser through the variant it returns: usable arguments give an Options
 * value, anything refused gives an OptionsError whose message must name the problem.
 */
#include "app/Options.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(Options, DefaultsAndValues) {
    // A folder that really exists, because a --content path that does not exist is refused.
    QTemporaryDir content;
    const auto parsed = app::ParseOptions({"--data-dir", "/tmp/d", "--content", content.path(), "--size", "450x1000"});
    const auto& options = std::get<app::Options>(parsed);
    EXPECT_EQ(options.dataDir, "/tmp/d");
    EXPECT_EQ(options.contentDir, content.path());
    EXPECT_EQ(options.windowSize, QSize(450, 1000));
    EXPECT_FALSE(options.help);
    EXPECT_EQ(std::get<app::Options>(app::ParseOptions({})).windowSize, QSize(540, 960));
}

TEST(Options, RefusesWhatItCannotUse) {
    const struct {
        QStringList arguments;
        const char* fragment = nullptr;
    } cases[] = {
        {{"--fast"}, "unknown option '--fast'"},
        {{"--size"}, "needs a value"},
        {{"--size", "big"}, "WIDTHxHEIGHT"},
        {{"--size", "10x10"}, "WIDTHxHEIGHT"},
        {{"--content", "/no/such/folder/anywhere"}, "does not exist"},
    };
    for (const auto& c : cases) {
        const auto parsed = app::ParseOptions(c.arguments);
        // Asserted first: std::get on the wrong alternative would throw, and the output would not
        // say which arguments had been accepted.
        ASSERT_TRUE(std::holds_alternative<app::OptionsError>(parsed)) << c.arguments.join(' ').toStdString();
        EXPECT_TRUE(std::get<app::OptionsError>(parsed).message.contains(c.fragment))
            << std::get<app::OptionsError>(parsed).message.toStdString();
    }
}

} // namespace
