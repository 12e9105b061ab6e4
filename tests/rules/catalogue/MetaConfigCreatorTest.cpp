/*
 * Converts catalogue JSON into a MetaConfig and checks either the loaded values or the text of the
 * error. The record builders give records that load as they stand; a test then changes single
 * properties of such a record, so an outcome can be traced to that change. Load and LoadError both
 * go through MetaConfigCreator::Convert, one for the result and one for the message. The last test
 * converts the game's own content files instead, after copying the English terms into the fake
 * term table that the creator reads.
 */
#include "rules/catalogue/MetaConfigCreator.h"

#include "../RulesTestSupport.h"
#include "rules/catalogue/CatalogueError.h"
#include "rules/catalogue/ITextAssetSource.h"

#include <fstream>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

namespace rules {
namespace {

using nlohmann::json;
using testing::FakeTerms;
using ::testing::HasSubstr;
using testing::LogCapture;

// Needed only to construct the creator: the tests hand their text straight to Convert, so the
// empty text returned here is not the catalogue under test.
class NoAssets final : public ITextAssetSource {
public:
    base::Task<std::string> LoadTextAsync(std::string) override { co_return std::string(); }
};

// The arrays are present but empty, because a root without "hints" is refused. Tests fill just the
// arrays they look at.
json EmptyCatalogue() {
    json root = json::object();
    for (const char* name :
         {"skins", "skinTypes", "paidAnswers", "stories", "episodes", "characters", "dailyRewards", "products",
          "shopItems", "itemLists", "shopCategories", "personalities", "keyDecisions", "hints"}) {
        root[name] = json::array();
    }
    return root;
}

// "Default" is a text, not a JSON boolean, and has to read as true or false. "Image", "ShopItem"
// and "Order" are left out because they are optional, while "SpineSkin" must be there.
json Skin(std::string id) {
    return {{"Id", id}, {"CharacterId", "KQ"}, {"SkinType", "Hair"}, {"Default", "false"}, {"SpineSkin", "hair/a"}};
}

// The two ads placement ids are empty texts on purpose: an empty text is accepted, whereas null
// counts as missing. "Currency" and "CurrencyPrice" are absent, which loads as CurrencyId::None
// for the currency.
json ShopItem(std::string id) {
    return {
        {"Id", id},    {"SlotSize", "Small"}, {"Category", "c"},   {"Name", "n"},          {"Description", "d"},
        {"Icon", "i"}, {"Item", "soft#1"},    {"Hidden", "false"}, {"AdsPlacementId", ""}, {"IOSAdsPlacementId", ""}};
}

// The episode ids need no matching records, since the tests load these stories with an empty
// "episodes" array. An empty "CustomTags" does not give an empty list but a list holding one empty
// text.
json Story(std::string id) {
    return {{"StoryId", id},       {"StoryName", "n"},        {"Description", "d"},     {"ScriptId", "s"},
            {"PreviewImage", "p"}, {"FullPreviewImage", "f"}, {"Characters", "KQ"},     {"CustomTags", ""},
            {"Episodes", "e1,e2"}, {"Genres", "g"},           {"TimeToPass", "t"},      {"Age", "a"},
            {"GalleryId", "g"},    {"Activity", "true"},      {"MainCharacterId", "KQ"}};
}

// The type stays a text so that a test can try names as well as numerals.
json ItemList(std::string id, std::string type) {
    return {{"Id", id}, {"Items", "soft#5"}, {"Type", type}};
}

class MetaConfigCreatorTest : public ::testing::Test {
protected:
    // Goes through the serialised text, so parsing is exercised along with the conversion.
    // Exceptions pass on to the caller.
    MetaConfig Load(const json& root) { return creator.Convert(root.dump()); }

    // Catches std::invalid_argument alone, so an error of an unrelated type escapes and fails the
    // test. ADD_FAILURE is used because the fatal assertions need a function that returns void; a
    // load that succeeds therefore records a failure and gives an empty message.
    std::string LoadError(const json& root) {
        try {
            Load(root);
        } catch (const std::invalid_argument& error) {
            return error.what();
        }
        ADD_FAILURE() << "the load did not fail";
        return {};
    }

    // The creator is initialised from these two, and members are built in declaration order, so it
    // has to stay last. Tests fill terms after the creator exists and still see the effect, so it
    // works with this very object and not a copy.
    NoAssets assets;
    FakeTerms terms;
    MetaConfigCreator creator{assets, terms};
};

TEST_F(MetaConfigCreatorTest, AnEmptyCatalogueLoadsButEveryArrayIsRequired) {
    const MetaConfig config = Load(EmptyCatalogue());
    EXPECT_TRUE(config.skins.empty() && config.stories.empty() && config.dailyRewards.empty() && config.hints.empty());

    // A key that is absent and a key whose value is null are refused alike, with the array named
    // in the message.
    json withoutHints = EmptyCatalogue();
    withoutHints.erase("hints");
    EXPECT_THAT(LoadError(withoutHints), HasSubstr("\"hints\""));
    json nullHints = EmptyCatalogue();
    nullHints["hints"] = nullptr;
    EXPECT_THAT(LoadError(nullHints), HasSubstr("\"hints\""));
    EXPECT_THAT(LoadError(json::array()), HasSubstr("not a JSON object"));
}

TEST_F(MetaConfigCreatorTest, KeysMatchExactlyFirstThenWithoutCase) {
    json root = EmptyCatalogue();
    root.erase("hints");
    // Array name and property names all differ in case from the usual ones, and "Comment" is a
    // property the loader passes over. The explicit json::array keeps the single brace-built
    // record inside an array.
    root["HINTS"] = json::array({{{"id", "h1"}, {"HINTTEXT", "Hints/h1"}, {"Comment", "ignored"}}});
    json story = Story("s1");
    // The exact spelling is removed first, so that only the match without case can find the id.
    story.erase("StoryId");
    story["storyid"] = "s1";
    root["stories"].push_back(story);
    const MetaConfig config = Load(root);
    ASSERT_TRUE(config.hints.Contains("h1"));
    EXPECT_EQ(config.hints.At("h1").hintText, "Hints/h1");
    EXPECT_TRUE(config.stories.Contains("s1"));
}

TEST_F(MetaConfigCreatorTest, SkinOptionalPropertiesAndDefaultFlag) {
    json root = EmptyCatalogue();
    // Record "a" lacks the optional properties and record "b" holds them as null; both must give
    // the same defaults, an empty text or 0.
    json withNulls = Skin("b");
    withNulls["Image"] = nullptr;
    withNulls["ShopItem"] = nullptr;
    withNulls["Order"] = nullptr;
    // Blanks around the word and its case are ignored, so this reads as true.
    withNulls["Default"] = " TRUE ";
    root["skins"] = json::array({Skin("a"), withNulls});
    const MetaConfig config = Load(root);
    EXPECT_EQ(config.skins.At("a").image, "");
    EXPECT_EQ(config.skins.At("b").shopItem, "");
    EXPECT_EQ(config.skins.At("b").order, 0);
    EXPECT_TRUE(config.skins.At("b").default_);
    EXPECT_FALSE(config.skins.At("a").default_);

    json yes = EmptyCatalogue();
    yes["skins"] = json::array({Skin("c")});
    // Only true and false are understood. This message names the id but neither the array nor the
    // record's position.
    yes["skins"][0]["Default"] = "yes";
    EXPECT_EQ(LoadError(yes), "Can't parse default for id: c");

    json noSpine = EmptyCatalogue();
    noSpine["skins"] = json::array({Skin("d")});
    // A missing required property is reported with the array, the zero-based position and the id.
    noSpine["skins"][0].erase("SpineSkin");
    EXPECT_EQ(LoadError(noSpine), "\"skins\" record 0 (\"d\"): \"SpineSkin\" is missing");
}

TEST_F(MetaConfigCreatorTest, ShopItemEnumsAndFlags) {
    json root = EmptyCatalogue();
    json offer = ShopItem("offer");
    // Slot size names match without regard to case, unlike the item list types further down, where
    // lower-case "weighted" is not recognised.
    offer["SlotSize"] = "offer";
    json numbered = ShopItem("numbered");
    // A numeral is taken as the enum's number, so "7" is stored as 7.
    numbered["SlotSize"] = "7";
    numbered["Currency"] = "soft";
    root["shopItems"] = json::array({ShopItem("plain"), offer, numbered});
    const MetaConfig config = Load(root);
    EXPECT_EQ(config.shopItems.At("offer").slotSize, ShopSlotSize::Offer);
    EXPECT_EQ(static_cast<int>(config.shopItems.At("numbered").slotSize), 7);
    EXPECT_EQ(config.shopItems.At("numbered").currency, CurrencyId::Soft);
    EXPECT_EQ(config.shopItems.At("plain").currency, CurrencyId::None);

    // The value is a json and not a text, so that a row can also carry null.
    struct Case {
        std::string key;
        json value;
        std::string error;
    };
    // An absent currency loads as None, yet an unknown name such as "gold" is an error. A price
    // given as the text "5" is refused too: texts are not turned into numbers.
    for (const auto& [key, value, error] : std::vector<Case>{
             {"SlotSize", "", "Failed to parse ShopSlotSize for shopItem bad"},
             {"Currency", "gold", "Failed to parse CurrencyId for shopItem bad"},
             {"Hidden", nullptr, "Can't parse hidden for id: bad"},
             {"AdsPlacementId", nullptr, "\"shopItems\" record 0 (\"bad\"): \"AdsPlacementId\" is missing"},
             {"CurrencyPrice", "5", "\"shopItems\" record 0 (\"bad\"): \"CurrencyPrice\" must be a whole number"},
         }) {
        // Each row starts from a fresh catalogue; otherwise the fault of an earlier row could be
        // reported in place of the one under test.
        json broken = EmptyCatalogue();
        broken["shopItems"] = json::array({ShopItem("bad")});
        broken["shopItems"][0][key] = value;
        EXPECT_THAT(LoadError(broken), HasSubstr(error)) << key;
    }
}

// Paying a negative price or cost would add currency, so the load stops at the record and names it.
TEST_F(MetaConfigCreatorTest, NegativePricesAndCostsAreRefusedNamingTheRecord) {
    // The free item stands first, so the message has to point at record 1 and not simply at the
    // first record.
    json shop = EmptyCatalogue();
    shop["shopItems"] = json::array({ShopItem("free"), ShopItem("gift")});
    shop["shopItems"][0]["CurrencyPrice"] = 0;
    shop["shopItems"][1]["CurrencyPrice"] = -1000;
    EXPECT_THAT(LoadError(shop),
                HasSubstr("\"shopItems\" record 1 (\"gift\"): \"CurrencyPrice\" must not be negative"));

    json answers = EmptyCatalogue();
    answers["paidAnswers"] = json::array({{{"Id", "kiss"}, {"Cost", -5}}});
    EXPECT_THAT(LoadError(answers), HasSubstr("\"paidAnswers\" record 0 (\"kiss\"): \"Cost\" must not be negative"));

    // With the negative record gone and the cost set to 0, the same catalogues load: zero is the
    // lowest allowed value.
    shop["shopItems"].erase(1);
    answers["paidAnswers"][0]["Cost"] = 0;
    EXPECT_EQ(Load(shop).shopItems.At("free").currencyPrice, 0);
    EXPECT_EQ(Load(answers).paidAnswers.At("kiss").cost, 0);
}

TEST_F(MetaConfigCreatorTest, ItemListsWithAnUnknownTypeAreSkipped) {
    json root = EmptyCatalogue();
    json withCompensation = ItemList("named", "Weighted");
    withCompensation["CompensationItems"] = "soft#1, hard#2";
    // "weighted" differs in case from the name, so that record is dropped and the load goes on.
    // "1" is the number of Weighted, and "7" is kept as a bare number although no list type
    // answers to it when it is granted. "soft#5" becomes an entry whose minimum is 5.
    root["itemLists"] =
        json::array({ItemList("lower", "weighted"), withCompensation, ItemList("number", "1"), ItemList("open", "7")});
    const MetaConfig config = Load(root);
    EXPECT_FALSE(config.itemLists.Contains("lower"));
    EXPECT_EQ(config.itemLists.At("named").type, ItemListConfig::ItemListType::Weighted);
    EXPECT_EQ(config.itemLists.At("named").compensationItems.size(), 2u);
    EXPECT_EQ(config.itemLists.At("number").type, ItemListConfig::ItemListType::Weighted);
    EXPECT_EQ(static_cast<int>(config.itemLists.At("open").type), 7);
    EXPECT_EQ(config.itemLists.At("open").items.at(0).min, 5);
}

TEST_F(MetaConfigCreatorTest, StoryListsTermsAndActivity) {
    terms.texts["Terms/Episodes"] = "e1, e2";
    terms.texts["Terms/Maybe"] = "maybe";
    json root = EmptyCatalogue();
    json termed = Story("termed");
    // The whole property is one term. It is replaced by its text first and split afterwards, so
    // "e1, e2" yields two ids without blanks.
    termed["Episodes"] = "Terms/Episodes";
    // Tags keep their empty parts, so "a,,b" gives three. Personalities below drop blank parts, so
    // "kind, ,brave," gives two.
    termed["CustomTags"] = "a,,b";
    termed["Activity"] = "False";
    json unsure = Story("unsure");
    // The term's text "maybe" is no truth value: the story loads as inactive and a line is logged.
    // The plain "False" of the other story is inactive as well, but logs nothing.
    unsure["Activity"] = "Terms/Maybe";
    root["stories"] = json::array({termed, unsure, Story("plain")});
    root["characters"] = json::array({{{"ActorId", "KQ"},
                                       {"ActorName", "n"},
                                       {"ActorImage", "i"},
                                       {"Personalities", "kind, ,brave,"},
                                       {"PlayableCharacter", true}}});
    LogCapture log;
    const MetaConfig config = Load(root);
    EXPECT_EQ(config.stories.At("termed").episodes, (std::vector<std::string>{"e1", "e2"}));
    EXPECT_EQ(config.stories.At("termed").customTags, (std::vector<std::string>{"a", "", "b"}));
    EXPECT_EQ(config.stories.At("plain").customTags, (std::vector<std::string>{""}));
    EXPECT_FALSE(config.stories.At("termed").activity);
    EXPECT_FALSE(config.stories.At("unsure").activity);
    EXPECT_TRUE(config.stories.At("plain").activity);
    EXPECT_EQ(config.characters.At("KQ").personalities, (std::vector<std::string>{"kind", "brave"}));
    EXPECT_THAT(log.Text(), HasSubstr("[ParseStoryConfig] failed to parse activity of story unsure"));
    EXPECT_THAT(log.Text(), ::testing::Not(HasSubstr("activity of story termed")));

    // Once the term has no text, the same catalogue fails on "Episodes": a list that cannot be
    // translated is an error and not an empty list.
    terms.untranslated = {"Terms/Episodes"};
    EXPECT_THAT(LoadError(root), HasSubstr("\"Episodes\""));
}

TEST_F(MetaConfigCreatorTest, MapsKeepFileOrderAndRefuseRepeatedIds) {
    json root = EmptyCatalogue();
    // In sorted order these would be a, m, z, so the expectation holds only if the map keeps the
    // order of the file.
    root["skins"] = json::array({Skin("z"), Skin("a"), Skin("m")});
    std::vector<std::string> order;
    // Binding the loop to a data member of the temporary keeps the whole MetaConfig alive until
    // the loop ends.
    for (const auto& [id, skin] : Load(root).skins) {
        order.push_back(id);
    }
    EXPECT_EQ(order, (std::vector<std::string>{"z", "a", "m"}));

    json twice = EmptyCatalogue();
    twice["episodes"] = json::array();
    // Positions count from 0, so the error names record 1, the second use of the id.
    for (int i = 0; i < 2; ++i) {
        twice["episodes"].push_back({{"EpisodeId", "e1"},
                                     {"Name", "n"},
                                     {"PreviewImage", "p"},
                                     {"ScriptNames", "s"},
                                     {"KeyDecisions", ""},
                                     {"Reward", ""},
                                     {"DoubleReward", ""},
                                     {"Duration", ""}});
    }
    EXPECT_THAT(LoadError(twice), HasSubstr("\"episodes\" record 1 (\"e1\"): the id \"e1\" is used twice"));
}

TEST_F(MetaConfigCreatorTest, DeeplyNestedOrHugeValuesGiveAResultOrAnError) {
    std::string deep = EmptyCatalogue().dump();
    // Drops the closing brace so that one more property can be appended by hand. This way the test
    // itself never has to build or dump a json value nested 100,000 levels deep.
    deep.pop_back();
    deep += ",\"Comment\":" + std::string(100'000, '[') + std::string(100'000, ']') + "}";
    EXPECT_NO_THROW(creator.Convert(deep));

    json hugeText = EmptyCatalogue();
    hugeText["skins"] = json::array({Skin("a")});
    hugeText["skins"][0]["SpineSkin"] = std::string(5'000'000, 'x');
    EXPECT_EQ(Load(hugeText).skins.At("a").spineSkin.size(), 5'000'000u);

    // The brackets are never closed, so this text cannot parse; it has to end in a CatalogueError
    // and not exhaust the stack.
    EXPECT_THROW(creator.Convert(std::string(100'000, '[')), CatalogueError);
}

// MATINEE_SOURCE_DIR must be set to the source directory before the tests run. A file that cannot
// be opened gives an empty text, which json::parse rejects by throwing.
std::string ReadContent(const std::string& path) {
    std::ifstream file(std::string(std::getenv("MATINEE_SOURCE_DIR")) + "/content/" + path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

TEST_F(MetaConfigCreatorTest, TheGamesOwnCatalogueLoadsWithTheGamesTerms) {
    terms.strict = true;
    // The terms file must be one flat object of texts, since get throws on a value of another
    // kind. The table has to be filled before Convert runs.
    const json english = json::parse(ReadContent("terms/en.json"));
    for (const auto& [term, text] : english.items()) {
        terms.texts[term] = text.get<std::string>();
    }
    LogCapture log;
    const MetaConfig config = creator.Convert(ReadContent("MetaConfig.json"));
    EXPECT_EQ(log.Text(), "") << "every story's activity reads";
    for (const char* story : {"StorySchool", "StoryMovie", "StoryMusic"}) {
        EXPECT_TRUE(config.stories.Contains(story)) << story;
    }
    for (const char* actor : {"KQ", "MoviesKQ", "DrakeKQ", "MusicKQ", "Melanie"}) {
        EXPECT_TRUE(config.characters.Contains(actor)) << actor;
    }
    for (const char* item : {"episode_access", "hidden_answer", "soft_xs_2", "part_ticket"}) {
        EXPECT_TRUE(config.shopItems.Contains(item)) << item;
    }
    // Doubles as the full list of stories: at() throws for an id that is not here, so a story
    // added to the content needs a row too.
    const std::map<std::string, std::size_t> episodeCounts = {{"StorySchool", 3}, {"StoryMovie", 2}, {"StoryMusic", 2}};
    for (const auto& [id, story] : config.stories) {
        EXPECT_TRUE(story.activity) << id;
        EXPECT_EQ(story.episodes.size(), episodeCounts.at(id)) << id;
        // The end id equals the number of episodes, for example 3 for StorySchool.
        EXPECT_EQ(story.endStoryEpisodeId, static_cast<std::int32_t>(episodeCounts.at(id))) << id;
        // Loading does not check that a story's episodes exist, so the link is checked here for
        // the real content.
        for (const auto& episode : story.episodes) {
            EXPECT_TRUE(config.episodes.Contains(episode)) << episode;
        }
    }
}

} // namespace
} // namespace rules
