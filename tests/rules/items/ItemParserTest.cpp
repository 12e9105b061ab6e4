/*
 * Parses item texts such as "soft#5, hard#2" and grants them to a profile, then checks both the
 * items reported and what the profile holds. Grant joins the two steps and supplies the random
 * numbers from a script, which fixes the outcome and also shows how many draws a grant takes.
 * Describe turns items into texts, so one comparison covers kind, id, amount and order. The
 * profile lives for a whole test, so later expectations build on earlier grants.
 */
#include "rules/items/ItemParser.h"

#include "../RulesTestSupport.h"
#include "rules/items/CurrencyItem.h"
#include "rules/items/ItemGrantError.h"
#include "rules/items/ListItem.h"
#include "rules/items/PartTicketItem.h"
#include "rules/items/UnitSkinItem.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace rules {
namespace {

using ListType = ItemListConfig::ItemListType;
using testing::Draws;
using testing::Entry;
using testing::LogCapture;
using testing::TinyCatalogue;

// An item of a class not asked for here gives "?", which shows up as a mismatch in the comparison.
std::string Kind(const Item& item) {
    if (dynamic_cast<const CurrencyItem*>(&item)) {
        return "currency";
    }
    if (dynamic_cast<const ListItem*>(&item)) {
        return "list";
    }
    if (dynamic_cast<const PartTicketItem*>(&item)) {
        return "part";
    }
    return dynamic_cast<const UnitSkinItem*>(&item) ? "skin" : "?";
}

// Each item as kind:id#amount, in order.
std::vector<std::string> Describe(const ItemList& items) {
    std::vector<std::string> described;
    for (const auto& item : items) {
        described.push_back(Kind(*item) + ":" + item->ToString());
    }
    return described;
}

using Texts = std::vector<std::string>;

// The id "both" belongs to a skin and to a list, which lets a test see which kind wins. Currency 1
// is soft and starts at 100; currency 2 is hard and starts at 1.
class ItemsTest : public ::testing::Test {
protected:
    ItemsTest() {
        catalogue.Skin("skin_a", "KQ", "Hair").Skin("skin_b", "KQ", "Outfit").Skin("both", "KQ", "Hair");
        catalogue.List("both", ListType::Simple, {Entry("soft")});
        // The inventory is optional in a profile and has to exist before Owned dereferences it.
        profile.inventory.emplace();
        profile.currencies.Add(1, 100);
        profile.currencies.Add(2, 1);
    }

    // The draws must match exactly in number and order. If AddItems throws, the check for leftover
    // draws is not reached, so tests of failing grants may pass spare draws.
    ItemList Grant(std::string_view text, std::vector<double> draws = {}) {
        Draws random(std::move(draws));
        auto added =
            ItemParser::AddItems(ItemParser::Parse(text, &catalogue.config), profile, catalogue.config, random);
        EXPECT_EQ(random.Remaining(), 0u) << "every scripted draw is used";
        return added;
    }

    std::int64_t Balance(int currency) const { return profile.currencies.At(currency); }
    const std::vector<std::string>& Owned(const std::string& character) const {
        return profile.inventory->availableSkins.At(character).skins;
    }

    TinyCatalogue catalogue;
    Profile profile;
};

TEST_F(ItemsTest, TextsParseInOrderByKindPrecedence) {
    struct Case {
        std::string text;
        Texts items;
    };
    // The id keeps its spelling, and a missing amount is 1. An unreadable or too large amount is
    // 0, and a second "#" part is ignored. Blanks around the amount are dropped, but one before
    // "#" stops "soft #5" from being an item. Part tickets are found inside a longer id but with
    // exact case, so "partticket" is none. For "both", the list goes before the skin.
    for (const auto& [text, items] : std::vector<Case>{
             {"soft#5, hard#2", {"currency:soft#5", "currency:hard#2"}},
             {"SOFT", {"currency:SOFT#1"}},
             {"soft#abc, soft#5#7, soft#-5, soft# +3 ",
              {"currency:soft#0", "currency:soft#5", "currency:soft#-5", "currency:soft#3"}},
             {"soft #5, unknown, , ,", {}},
             {"PartTicket, bonus_PartTicket_1, partticket", {"part:PartTicket#1", "part:bonus_PartTicket_1#1"}},
             {"skin_a#2, both", {"skin:skin_a#2", "list:both#1"}},
             {"soft#99999999999999999999", {"currency:soft#0"}},
         }) {
        EXPECT_EQ(Describe(ItemParser::Parse(text, &catalogue.config)), items) << text;
    }
    EXPECT_EQ(Describe(ItemParser::Parse("skin_a, soft", nullptr)), Texts{"currency:soft#1"})
        << "lists and skins need a catalogue";
    // 100,000 soft entries and a last one with 100,000 digits make 100,001 items.
    std::string longText;
    for (int i = 0; i < 100'000; ++i) {
        longText += "soft#1, ";
    }
    longText += "hard#" + std::string(100'000, '7');
    const auto many = ItemParser::Parse(longText, &catalogue.config);
    ASSERT_EQ(many.size(), 100'001u);
    EXPECT_EQ(many.back()->Amount(), 0) << "an amount that does not fit reads as 0";
    const auto soft = std::dynamic_pointer_cast<const CurrencyItem>(ItemParser::Parse("Soft#1", nullptr).at(0));
    EXPECT_EQ(soft->currencyId(), CurrencyId::Soft);
}

TEST_F(ItemsTest, CurrenciesPartTicketsAndSkinsGrant) {
    // With the soft entry removed, the grant has to create it: the balance becomes 7 and not 107.
    // The hard balance goes from 1 to 0, so negative amounts are taken off.
    profile.currencies.Remove(1);
    EXPECT_EQ(Describe(Grant("soft#7, hard#-1")), (Texts{"currency:soft#7", "currency:hard#-1"}));
    EXPECT_EQ(Balance(1), 7);
    EXPECT_EQ(Balance(2), 0);

    // The first grant moves 8 to 9 despite its amount of 3. The second reaches ten, which resets
    // the parts to 0 and raises the hard balance from 0 to 1.
    profile.partTicketsAmount = 8;
    EXPECT_EQ(Describe(Grant("PartTicket#3")), Texts{"part:PartTicket#3"});
    EXPECT_EQ(profile.partTicketsAmount, 9) << "a part-ticket adds one part whatever its amount";
    EXPECT_EQ(Describe(Grant("PartTicket")), Texts{"part:PartTicket#1"});
    EXPECT_EQ(profile.partTicketsAmount, 0);
    EXPECT_EQ(Balance(2), 1) << "ten parts make a ticket, which is not reported";

    // The second skin_a is already owned through the first one of the same grant, so items take
    // effect one after another.
    EXPECT_EQ(Describe(Grant("skin_a, skin_a")), Texts{"skin:skin_a#1"}) << "an owned skin grants nothing";
    EXPECT_EQ(Owned("KQ"), Texts{"skin_a"});
}

TEST_F(ItemsTest, SimpleListsMultiplyTheirEntries) {
    // Every entry uses one draw for its amount, even when minimum and maximum are equal. The
    // list's amount then multiplies it: 10 * 3 = 30 soft, and 100 + 30 = 130.
    catalogue.List("list_a", ListType::Simple, {Entry("soft", 10, 10), Entry("skin_b")});
    EXPECT_EQ(Describe(Grant("list_a#3", {10, 1})), (Texts{"currency:soft#30", "skin:skin_b#3"}));
    EXPECT_EQ(Balance(1), 130);
    EXPECT_EQ(Owned("KQ"), Texts{"skin_b"});
}

TEST_F(ItemsTest, RandomAmountsAreWholeStepsFromTheMinimum) {
    struct Case {
        ItemConfig entry;
        double draw;
        std::int64_t amount;
    };
    // The distance from the minimum is rounded to the nearest whole step, halves going to the even
    // one. For 10..50 by 10, a draw of 25 is 1.5 steps, rounded to 2, giving 30; 15 is 0.5 steps,
    // rounded to 0, giving 10. The result may pass the maximum: 17 in 0..17 gives 20. A step of 0
    // gives the minimum.
    for (const auto& [entry, draw, amount] : std::vector<Case>{
             {Entry("soft", 5, 5), 5, 5},
             {Entry("soft", 0, 17, 10), 0, 0},
             {Entry("soft", 0, 17, 10), 9, 10},
             {Entry("soft", 0, 17, 10), 17, 20},
             {Entry("soft", 10, 50, 10), 25, 30},
             {Entry("soft", 10, 50, 10), 15, 10},
             {Entry("soft", 3, 9, 0), 9, 3},
         }) {
        Draws random({draw});
        EXPECT_EQ(Item::RandomAmount(entry, random), amount)
            << entry.min << ".." << entry.max << " by " << entry.step << " at " << draw;
    }
}

TEST_F(ItemsTest, WeightedListsDrawWithoutReplacement) {
    // Soft covers the weights up to 1 and hard those up to 3, so 2.5 picks hard. With hard gone,
    // 0.5 picks soft.
    catalogue.List("two", ListType::Weighted, {Entry("soft", 1, 1, 1, 1), Entry("hard", 1, 1, 1, 2), Entry("skin_a")},
                   2);
    // Five picks are asked of three entries; the grant ends when none are left. The first point,
    // 4, lies beyond the 3 covered by soft and hard and so picks skin_a.
    catalogue.List("five", ListType::Weighted, {Entry("soft", 1, 1, 1, 1), Entry("hard", 1, 1, 1, 2), Entry("skin_a")},
                   5);
    // Each pick draws a point in the remaining weights, then the amount of the entry picked.
    EXPECT_EQ(Describe(Grant("two", {2.5, 1, 0.5, 1})), (Texts{"currency:hard#1", "currency:soft#1"}));
    EXPECT_EQ(Describe(Grant("five", {4, 1, 0, 1, 0, 1})),
              (Texts{"skin:skin_a#1", "currency:soft#1", "currency:hard#1"}));
}

TEST_F(ItemsTest, IndependentEntriesComeWithTheirChance) {
    catalogue.List("chances", ListType::Independent, {Entry("soft", 1, 1, 1, 1.0), Entry("hard", 1, 1, 1, 0.25)});
    // An entry comes when its draw is not above its chance, so 1.0 still passes for 1.0. Since 0.3
    // exceeds 0.25, hard is left out and draws no amount, hence three draws and not four.
    EXPECT_EQ(Describe(Grant("chances", {1.0, 1, 0.3})), Texts{"currency:soft#1"});
    EXPECT_EQ(Describe(Grant("chances", {0.0, 1, 0.2, 1})), (Texts{"currency:soft#1", "currency:hard#1"}));
}

TEST_F(ItemsTest, CosmeticListsDrawAmongWhatIsNotOwnedElseCompensate) {
    catalogue.List("looks", ListType::Cosmetic, {Entry("skin_a"), Entry("skin_b")}, 1, {Entry("soft", 50, 50)});
    catalogue.List("outer", ListType::Cosmetic, {Entry("looks"), Entry("hard")}, 1, {Entry("soft", 5, 5)});
    profile.inventory->availableSkins.Add("KQ", SkinCollection{});
    auto& owned = profile.inventory->availableSkins.At("KQ").skins;

    // Only skin_b is left to draw, yet the pick still takes a draw (0.5) before the amount (1).
    // That grant makes both skins owned, which the next line relies on.
    owned = {"skin_a"};
    EXPECT_EQ(Describe(Grant("looks", {0.5, 1})), Texts{"skin:skin_b#1"});
    EXPECT_EQ(Describe(Grant("looks", {50})), Texts{"currency:soft#50"}) << "all owned: the compensation";
    // The owned sub-list pays its own compensation, then the draw takes the one candidate left.
    EXPECT_EQ(Describe(Grant("outer", {50, 0.5, 1})), (Texts{"currency:soft#50", "currency:hard#1"}));

    LogCapture log;
    // An entry that is no known item is logged and cannot be a candidate, so the list pays its
    // compensation.
    catalogue.List("odd", ListType::Cosmetic, {Entry("nothing")}, 1, {Entry("soft", 2, 2)});
    EXPECT_EQ(Describe(Grant("odd", {2})), Texts{"currency:soft#2"});
    EXPECT_THAT(log.Text(), ::testing::HasSubstr("Failed to parse item with Id: nothing of ItemList odd"));
}

TEST_F(ItemsTest, UnknownListTypesAndListsThatContainThemselvesFail) {
    catalogue.List("seven", static_cast<ListType>(7), {Entry("soft")});
    // The inner catch checks the message and throws again, because EXPECT_THROW looks only at the
    // type.
    EXPECT_THROW(
        {
            try {
                Grant("seven");
            } catch (const std::out_of_range& error) {
                EXPECT_STREQ(error.what(), "Unknown ItemListType value: 7");
                throw;
            }
        },
        std::out_of_range);

    // One cycle runs through two simple lists; the other is a cosmetic list naming itself, which
    // has to be noticed while its candidates are being sorted out.
    catalogue.List("loop_a", ListType::Simple, {Entry("soft"), Entry("loop_b")});
    catalogue.List("loop_b", ListType::Simple, {Entry("loop_a")});
    catalogue.List("self_look", ListType::Cosmetic, {Entry("self_look")}, 1);
    for (const std::string text : {"loop_a", "self_look"}) {
        try {
            Grant(text, std::vector<double>(4, 1.0));
            ADD_FAILURE() << text << " was granted";
        } catch (const ItemGrantError& error) {
            EXPECT_THAT(error.what(), ::testing::HasSubstr("contains itself")) << text;
        }
    }
}

} // namespace
} // namespace rules
