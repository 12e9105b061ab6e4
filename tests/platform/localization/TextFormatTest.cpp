/*
 * Runs a table of formats through FormatText and compares each result with the expected text: a
 * placeholder takes the argument at its index, and one that names no existing argument stays as
 * written.
 */
#include "platform/localization/TextFormat.h"

#include <gtest/gtest.h>

namespace localization {
namespace {

TEST(TextFormatTest, FillsPlaceholdersAndLeavesFaultyOnesAsWritten) {
    struct Case {
        QString format;
        QStringList arguments;
        QString expected;
    };
    // Indices count from zero and may repeat or come out of order: with a and b, "{1} before {0},
    // {1} again" gives "b before a, b again".
    const std::vector<Case> cases{
        {"{0}%", {"50"}, "50%"},
        {"{0}MB/{1}MB", {"2", "3"}, "2MB/3MB"},
        {"{1} before {0}, {1} again", {"a", "b"}, "b before a, b again"},
        {"{{0}} is literal", {"x"}, "{0} is literal"},
        {"{2} is missing", {"x"}, "{2} is missing"},
        {"{x} and {} and {-1}", {"x"}, "{x} and {} and {-1}"},
        {"open { and close } alone", {"x"}, "open { and close } alone"},
        {"unclosed {0", {"x"}, "unclosed {0"},
        {"ends with {", {"x"}, "ends with {"},
        {"{99999999999999999999}", {"x"}, "{99999999999999999999}"},
        {"{0}", {"{1}"}, "{1}"},
        {"no placeholders", {}, "no placeholders"},
    };
    for (const auto& [format, arguments, expected] : cases) {
        EXPECT_EQ(FormatText(format, arguments), expected) << format.toStdString();
    }
}

} // namespace
} // namespace localization
