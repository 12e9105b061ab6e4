/*
 * Runs the rules' catalogue creator on the two adapters that feed it: TextAssetSource, which
 * fetches the text through the asset system, and TermTranslator, which looks terms up in the
 * current language. A small catalogue is written to a folder, loaded as an asset, and its term
 * fields are resolved while the config is built. The tests also fix what the adapters do when
 * nothing is found: an unknown term gives no value, and an unknown address gives an error.
 */
#include "ContentFolder.h"
#include "core/assets/TermTranslator.h"
#include "core/assets/TextAssetSource.h"
#include "rules/catalogue/MetaConfigCreator.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace core {
namespace {

using assets::test::ContentFolder;
using assets::test::RunUntil;

// One story whose episode list and activity flag are terms, as the catalogue writes them.
std::string OneStoryCatalogue() {
    // All the tables exist, empty, and only "stories" gets a row, so the document has the
    // catalogue's shape with as little content as possible.
    nlohmann::json root = nlohmann::json::object();
    for (const char* name :
         {"skins", "skinTypes", "paidAnswers", "stories", "episodes", "characters", "dailyRewards", "products",
          "shopItems", "itemLists", "shopCategories", "personalities", "keyDecisions", "hints"}) {
        root[name] = nlohmann::json::array();
    }
    // A braced list of pairs that each start with a string becomes a JSON object, so this appends
    // one row. "Episodes" and "Activity" hold term names, not values; the values come from the
    // translations in the fixture.
    root["stories"].push_back({{"StoryId", "StorySchool"},
                               {"StoryName", "StorySchool/Name"},
                               {"Description", "StorySchool/Description"},
                               {"ScriptId", "School_1"},
                               {"PreviewImage", "p"},
                               {"FullPreviewImage", "f"},
                               {"Characters", "KQ"},
                               {"CustomTags", ""},
                               {"Episodes", "StorySchool/Episodes"},
                               {"Genres", "g"},
                               {"TimeToPass", "t"},
                               {"Age", "a"},
                               {"GalleryId", "g"},
                               {"Activity", "StorySchool/Activity"},
                               {"MainCharacterId", "KQ"}});
    return root.dump();
}

class RulesAdaptersTest : public testing::Test {
protected:
    // The files must be in the folder before the system is created, because the manifest is read
    // at that point.
    RulesAdaptersTest() {
        content.Write("MetaConfig.json", QByteArray::fromStdString(OneStoryCatalogue()));
        content.WriteManifest(R"([{"address": "MetaConfig.json", "file": "MetaConfig.json"}])");
        system = std::make_unique<assets::AssetSystem>(assets::ContentManifest::Load(content.Path()));
    }

    // A failed task throws from Result(), which ends the test with the original error.
    template <typename T> static T Finish(base::Task<T> task) {
        EXPECT_TRUE(RunUntil([&] { return task.IsDone(); }));
        return task.Result();
    }

    ContentFolder content;
    QTemporaryDir data;
    std::unique_ptr<assets::AssetSystem> system;
    // Starts in Spanish, with English beside it. Spanish has the episode list but not the activity
    // flag, so one lookup is answered directly and the other has to fall back. `data` is declared
    // earlier because its path is used here.
    localization::LocalizationManager terms{
        localization::TermCatalog({{"en", "English", true}, {"es", "Español", true}},
                                  {{"en", {{"StorySchool/Episodes", "E1"}, {"StorySchool/Activity", "true"}}},
                                   {"es", {{"StorySchool/Episodes", "E1,E2"}}}}),
        data.path(), "es"};
};

TEST_F(RulesAdaptersTest, TheCatalogueLoadsThroughTheAssetsAndTheCurrentLanguage) {
    // The creator works through both adapters while its task runs, so they are locals that outlive
    // the Finish call.
    TextAssetSource source(*system);
    TermTranslator translator(terms);
    rules::MetaConfigCreator creator(source, translator);

    const auto config = Finish(creator.Create());
    const auto& story = config.stories.At("StorySchool");
    // The term gives "E1,E2", which is split at the comma into two names. The English text would
    // have given only "E1", so the result also proves which language was used.
    EXPECT_EQ(story.episodes, (std::vector<std::string>{"E1", "E2"})) << "the Spanish list";
    // The flag arrives as the text "true" and is turned into a bool while the story is built.
    EXPECT_TRUE(story.activity) << "Spanish lacks the flag, English has it";
    EXPECT_EQ(system->ReferenceCount("MetaConfig.json"), 1) << "the catalogue stays loaded for the run";

    EXPECT_EQ(translator.Translate("StorySchool/Episodes"), "E1,E2");
    // A term found in neither language answers nullopt, not an empty text or the term itself.
    EXPECT_EQ(translator.Translate("StorySchool/Nowhere"), std::nullopt);
}

TEST_F(RulesAdaptersTest, ATextThatDoesNotLoadFailsWithItsAddress) {
    TextAssetSource source(*system);
    // The call stands outside the try block: the failure is kept in the task and appears only when
    // Result() is asked.
    auto task = source.LoadTextAsync("Missing.json");
    ASSERT_TRUE(RunUntil([&] { return task.IsDone(); }));
    // Caught by hand because the message is checked as well as the type. The message must name the
    // address, as that is what tells a reader which entry is absent.
    try {
        task.Result();
        ADD_FAILURE() << "an unknown address loaded";
    } catch (const assets::AssetLoadError& error) {
        EXPECT_STREQ(error.what(), "unknown asset address 'Missing.json'");
    }
}

} // namespace
} // namespace core
