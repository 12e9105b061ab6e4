/*
 * Pins down how catalogue texts are read: comma lists, flags, enum values and item-list entries.
 * The parsers are called directly on short strings, and the entry grammar is checked by one
 * parameterized test over a table of texts with their expected entries. Much of the table concerns
 * malformed input, where the parser falls back to defaults or skips a piece instead of failing.
 */
#include "rules/catalogue/CatalogueText.h"

#include <gtest/gtest.h>

namespace rules {
namespace {

using Strings = std::vector<std::string>;

TEST(CatalogueText, CommaListsDropBlanksButKeepEmptyPieces) {
    // An empty text gives one empty piece, not an empty list.
    EXPECT_EQ(CatalogueText::SplitCommaList(""), Strings{""});
    // The extra parentheses keep the macro from taking the comma inside the braces as the start of
    // another argument.
    EXPECT_EQ(CatalogueText::SplitCommaList("a, b"), (Strings{"a", "b"}));
    EXPECT_EQ(CatalogueText::SplitCommaList("a,,b"), (Strings{"a", "", "b"}));
    EXPECT_EQ(CatalogueText::SplitCommaList("a\t,b"), (Strings{"a\t", "b"})) << "only blanks are removed";
    // Splitting gives "kind", an empty piece, "brave" and another empty piece; this variant leaves
    // out the empty ones.
    EXPECT_EQ(CatalogueText::SplitCommaListDroppingBlanks("kind, ,brave,"), (Strings{"kind", "brave"}));
}

TEST(CatalogueText, FlagTextsIgnoreCaseAndSurroundingWhiteSpace) {
    EXPECT_EQ(CatalogueText::ParseFlag("True"), true);
    EXPECT_EQ(CatalogueText::ParseFlag(" TRUE \t"), true);
    // The explicit length of 6 keeps the zero character after "false" in the view, and it is
    // trimmed like white space.
    EXPECT_EQ(CatalogueText::ParseFlag(std::string_view("false\0", 6)), false);
    // Unknown text gives no value instead of false, so a caller can tell it from a written
    // "false".
    EXPECT_EQ(CatalogueText::ParseFlag("yes"), std::nullopt);
    EXPECT_EQ(CatalogueText::ParseFlag(""), std::nullopt);
}

TEST(CatalogueText, EnumTextsTakeNamesOrAnyNumber) {
    // A name stands for its position: Small is 0, Normal 1 and Offer 2. The last argument of
    // ParseEnum says whether case is ignored.
    const std::vector<std::string_view> names = {"Small", "Normal", "Offer"};
    EXPECT_EQ(CatalogueText::ParseEnum("offer", names, true), 2);
    EXPECT_EQ(CatalogueText::ParseEnum(" Normal ", names, true), 1);
    EXPECT_EQ(CatalogueText::ParseEnum("2", names, true), 2);
    EXPECT_EQ(CatalogueText::ParseEnum("7", names, true), 7) << "enums are open";
    EXPECT_EQ(CatalogueText::ParseEnum("-1", names, true), -1);
    EXPECT_EQ(CatalogueText::ParseEnum("offer", names, false), std::nullopt);
    EXPECT_EQ(CatalogueText::ParseEnum("", names, true), std::nullopt);
    // Too large for a 32-bit integer, so it gives no value instead of a wrapped number.
    EXPECT_EQ(CatalogueText::ParseEnum("9999999999", names, true), std::nullopt);
    EXPECT_EQ(CatalogueText::ParseEnum("2x", names, true), std::nullopt);
}

struct EntryCase {
    std::string text;
    std::vector<ItemListEntry> expected;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// EntryCase. It makes a failing case show its text.
void PrintTo(const EntryCase& entryCase, std::ostream* out) {
    *out << '"' << entryCase.text << '"';
}

class ItemListEntries : public ::testing::TestWithParam<EntryCase> {};

TEST_P(ItemListEntries, FollowTheEntryGrammar) {
    const auto entries = CatalogueText::ParseItemListEntries(GetParam().text);
    // Has to be an ASSERT: the loop indexes the expected list by the parsed count, so it must not
    // run when the sizes differ.
    ASSERT_EQ(entries.size(), GetParam().expected.size()) << GetParam().text;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const auto& actual = entries[i];
        const auto& expected = GetParam().expected[i];
        EXPECT_EQ(actual.id, expected.id) << GetParam().text;
        EXPECT_EQ(actual.min, expected.min) << GetParam().text;
        EXPECT_EQ(actual.max, expected.max) << GetParam().text;
        EXPECT_EQ(actual.step, expected.step) << GetParam().text;
        EXPECT_DOUBLE_EQ(actual.parameter, expected.parameter) << GetParam().text;
    }
}

// Expected values stand in the order id, min, max, step, parameter. In the last case
// "soft#10-50|10?0.5" gives min 10, max 50, step 10 and parameter 0.5. A step without an amount is
// ignored ("a|2"), an amount that does not fit reads as 1, and a blank before the very first entry
// loses that entry (" a,b" gives just b).
INSTANTIATE_TEST_SUITE_P(
    CatalogueText, ItemListEntries,
    ::testing::Values(EntryCase{"a", {{"a", 1, 1, 1, 1.0}}}, EntryCase{"a#5", {{"a", 5, 5, 1, 1.0}}},
                      EntryCase{"a#5-9", {{"a", 5, 9, 1, 1.0}}}, EntryCase{"a#5|2", {{"a", 5, 5, 2, 1.0}}},
                      EntryCase{"a|2", {{"a", 1, 1, 1, 1.0}}}, EntryCase{"a?0.25", {{"a", 1, 1, 1, 0.25}}},
                      EntryCase{"a#99999999999999999999", {{"a", 1, 1, 1, 1.0}}},
                      EntryCase{" a,b", {{"b", 1, 1, 1, 1.0}}},
                      EntryCase{"a,,b", {{"a", 1, 1, 1, 1.0}, {"b", 1, 1, 1, 1.0}}},
                      EntryCase{"a , b", {{"a", 1, 1, 1, 1.0}, {"b", 1, 1, 1, 1.0}}},
                      EntryCase{"a-b", {{"a", 1, 1, 1, 1.0}}}, EntryCase{"x#5y", {{"x", 5, 5, 1, 1.0}}},
                      EntryCase{"", {}},
                      EntryCase{"soft#10-50|10?0.5, skinA, list_b#2",
                                {{"soft", 10, 50, 10, 0.5}, {"skinA", 1, 1, 1, 1.0}, {"list_b", 2, 2, 1, 1.0}}}));

TEST(CatalogueText, VeryLongEntryTextsAreReadWithoutTrouble) {
    std::string text = "soft#1";
    for (int i = 0; i < 200'000; ++i) {
        text += ", soft#1";
    }
    // The nines join the final "soft#1" and make one huge amount, not a new entry, so the count
    // stays at the first entry plus 200,000.
    text += std::string(1'000'000, '9');
    const auto entries = CatalogueText::ParseItemListEntries(text);
    ASSERT_EQ(entries.size(), 200'001u);
    EXPECT_EQ(entries.back().min, 1) << "a minimum that does not fit reads as 1";
}

} // namespace
} // namespace rules
