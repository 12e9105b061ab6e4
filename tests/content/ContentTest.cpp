/*
 * Tests the content checker in two ways: once on a real content folder, where an empty problem
 * list is the pass, and then on a tiny generated story. The generated story is held in memory as
 * JSON values and script texts, and reaches the disk when its check runs, so a test can damage one
 * detail in between. An undamaged story must give no problems, which is what lets the table of
 * faults below tie a reported message to the detail it changed. Names link the pieces together:
 * scripts name catalogue rows and stage entries, these name terms and addresses, and the manifest
 * maps addresses to files.
 */
#include "ContentCheck.h"

#include <cstdlib>
#include <filesystem>
#include <fmt/format.h>
#include <fstream>
#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <random>
#include <string>

namespace content {
namespace {

using nlohmann::json;
using ::testing::HasSubstr;

// Ends each problem with a newline, so a failed test prints them one per line and a substring
// search cannot match across two neighbouring problems.
std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& line : lines) {
        text += line + "\n";
    }
    return text;
}

// Checks the folder chosen outside the test. The assertion comes first so that a run without a
// folder stops with a hint about the option instead of passing an empty path to the checker.
TEST(GameContent, EveryStoryLoadsAndPointsOnlyAtWhatExists) {
    const std::string folder = ContentCheck::FolderUnderTest();
    ASSERT_FALSE(folder.empty()) << "no content folder: give --content DIR";
    const auto problems = ContentCheck::Run(folder);
    EXPECT_TRUE(problems.empty()) << Joined(problems);
}

/// A content folder made in place: one story of one episode in two scripts, a figure and a background.
class TinyStory {
public:
    // Builds the whole story in memory and creates just the directories on disk. The default
    // member initialisers, the manifest among them, have already run when this body starts.
    TinyStory() {
        std::random_device random;
        // The random hexadecimal suffix keeps stories of the same or parallel runs in separate
        // folders, since the destructor deletes the whole folder.
        dir = std::filesystem::temp_directory_path() / fmt::format("content-check-{:x}", random());
        // Creates the parent folder along with terms; opening an output file creates no
        // directories, so the later writes rely on this.
        std::filesystem::create_directories(dir / "terms");
        // Keys are the term names that catalogue rows and script commands refer to, values the
        // English text. The gallery term is a list of addresses instead: with "Picture, Photo" the
        // checker looks for an asset at "Photo".
        terms = {{"Story/Name", "Tiny"},
                 {"Characters/Hero", "Hero"},
                 {"Ep/Name", "One"},
                 {"Decision/Title", "Chose"},
                 {"Hint/Text", "A hint"},
                 {"Note", "Noted"},
                 {"StoryGallery/Tiny", "Picture, Picture"}};
        catalogue = json::object();
        // Gives each table an empty array up front, so tables that get no row here, such as
        // dailyRewards and products, are still present in the written catalogue.
        for (const char* name :
             {"skins", "skinTypes", "paidAnswers", "stories", "episodes", "characters", "dailyRewards", "products",
              "shopItems", "itemLists", "shopCategories", "personalities", "keyDecisions", "hints"}) {
            catalogue[name] = json::array();
        }
        // The story row below stores these two keys, not the values: its Episodes field leads
        // through this term to the episode id Tiny_E1.
        terms["Stories/Tiny/Episodes"] = "Tiny_E1";
        terms["Stories/Tiny/Activity"] = "true";
        catalogue["stories"].push_back({{"StoryId", "Tiny"},
                                        {"StoryName", "Story/Name"},
                                        {"Description", "Story/Name"},
                                        {"ScriptId", "Tiny_E1_Part1"},
                                        {"PreviewImage", "Picture"},
                                        {"FullPreviewImage", "Picture"},
                                        {"Characters", "Hero"},
                                        {"CustomTags", ""},
                                        {"Episodes", "Stories/Tiny/Episodes"},
                                        {"Genres", ""},
                                        {"TimeToPass", "1 min"},
                                        {"Age", "12+"},
                                        {"GalleryId", "Tiny"},
                                        {"Activity", "Stories/Tiny/Activity"},
                                        {"EndStoryEpisodeId", 1},
                                        {"MainCharacterId", "Hero"},
                                        {"Priority", 1}});
        // ScriptNames joins the two scripts with a comma. Both names must match manifest
        // addresses, and KeyDecisions must match the Id of the decision row added further down.
        catalogue["episodes"].push_back({{"EpisodeId", "Tiny_E1"},
                                         {"Name", "Ep/Name"},
                                         {"PreviewImage", "Picture"},
                                         {"EpisodeNumber", 1},
                                         {"ScriptNames", "Tiny_E1_Part1,Tiny_E1_Part2"},
                                         {"KeyDecisions", "Tiny_Decision"},
                                         {"Reward", "soft#5"},
                                         {"DoubleReward", "soft#10"},
                                         {"Duration", "1 min"}});
        // Personalities lists what this character may have. A script that changes Hero's
        // personality to Shy is reported against Hero, so a new personality needs an entry here as
        // well as its own row.
        catalogue["characters"].push_back({{"ActorId", "Hero"},
                                           {"ActorName", "Characters/Hero"},
                                           {"ActorImage", "Picture"},
                                           {"Personalities", "Brave"},
                                           {"PlayableCharacter", true}});
        catalogue["personalities"].push_back(
            {{"Id", "Brave"}, {"Title", "Note"}, {"Description", "Note"}, {"Icon", "Picture"}});
        catalogue["keyDecisions"].push_back(
            {{"Id", "Tiny_Decision"}, {"Title", "Decision/Title"}, {"Description", "Decision/Title"}, {"Icon", "x"}});
        catalogue["hints"].push_back({{"Id", "Tiny_Hint"}, {"HintText", "Hint/Text"}});
        catalogue["paidAnswers"].push_back({{"Id", "Tiny_Paid"}, {"Cost", 5}});
        catalogue["skinTypes"].push_back({{"Id", "Hair"}, {"Name", "Note"}, {"Image", "Picture"}, {"Priority", 0}});
        // SpineSkin must equal a skin name inside the figure: "hair/long" is a key of its skins,
        // while "hair/bun" is reported as missing. SkinType refers to the Hair row above, and the
        // Id is what @ChangeSkin names.
        catalogue["skins"].push_back({{"Id", "Hero_Hair_Long"},
                                      {"CharacterId", "Hero"},
                                      {"SkinType", "Hair"},
                                      {"Default", "true"},
                                      {"SpineSkin", "hair/long"},
                                      {"Image", "Picture"},
                                      {"ShopItem", ""},
                                      {"Order", 0}});
        // Maps names used in scripts to things the content provides. For example, Hero.Happy takes
        // the emotion Happy to the figure layer "happy", and the character Hero to the address
        // HeroFigure. In these nested braces, a list made up of pairs that start with a string
        // becomes a JSON object, otherwise an array.
        stage = {{"emotions", {{"Happy", "happy"}}},
                 {"characters",
                  {{"Hero",
                    {{"implementation", "Generic"},
                     {"displayName", "{G_PlayerName}"},
                     {"resource", "HeroFigure"},
                     {"characterId", "Hero"}}}}},
                 {"backgrounds", {{"Room", {{"implementation", "Generic"}, {"resource", "RoomTemplate"}}}}},
                 {"music", {{"Theme", "Picture"}}},
                 {"sounds", {{"Bell", "Picture"}}}};
        // The smallest skeleton that serves the story: one bone, one slot and one image, with the
        // slot filled in both skins. The layer "happy" must keep its name because the stage's
        // emotion points to it, and it plays the animation "smile" defined just above.
        figure = {{"canvas", {{"width", 2}, {"height", 2}}},
                  {"images", {{"dot", {{"file", "dot.svg"}, {"width", 1}, {"height", 1}}}}},
                  {"bones", json::array({{{"name", "root"}}})},
                  {"slots", json::array({{{"name", "face"}, {"bone", "root"}, {"attachment", "dot"}}})},
                  {"skins",
                   {{"default", {{"face", {{"dot", {{"image", "dot"}}}}}}},
                    {"hair/long", {{"face", {{"dot", {{"image", "dot"}}}}}}}}},
                  {"animations", {{"smile", {{"duration", 1}}}}},
                  {"layers", json::array({{{"name", "neutral"}, {"animations", json::array()}},
                                          {{"name", "happy"}, {"animations", {"smile"}}}})}};
        part1 = "@back Room\n"
                "@printer Narrator\n"
                "Morning.\n"
                "@printer Dialogue\n"
                "@bgm Theme\n"
                "Hero.Happy: Hello.\n"
                "@set G_AnswerId = \"Tiny_Paid\"\n"
                "@choice \"Pay\" goto:.paid button:PaidAnswerButton\n"
                "@choice \"Walk on\" goto:Tiny_E1_Part2.start\n"
                "# paid\n"
                "@keyDecision decisionId:Tiny_Decision\n"
                "@showHint id:Tiny_Hint\n"
                "@changePersonality characterId:Hero personalityId:Brave changeValue:1\n"
                "@ChangeReputation MainCharacterId:Hero CharacterId:Hero ValueChange:1\n"
                "@ChangeSkin characterId:Hero skinId:Hero_Hair_Long enabled:true\n"
                "@ShowNotification textKey:Note\n"
                "@goto Tiny_E1_Part2\n";
        // The label start is the target of the free answer in the first script.
        // G_CustomizationCharacter must be set before CustomizationUI is shown, and
        // EpisodeEndWindow needs the label endscene. No jump in these scripts names
        // customizationEnd or endscene, and the @stop before each keeps the script from running on
        // into it.
        part2 = "# start\n"
                "@showChar Id:Hero.Happy\n"
                "@sfx Bell\n"
                "@set G_CustomizationCharacter = \"Hero\"\n"
                "@showUI CustomizationUI\n"
                "@stop\n"
                "# customizationEnd\n"
                "@hideUI CustomizationUI\n"
                "@showUI EpisodeEndWindow\n"
                "@stop\n"
                "# endscene\n";
    }
    // Takes an error code so that a file system failure is not thrown out of the destructor; the
    // folder then simply stays in the temporary directory.
    ~TinyStory() {
        std::error_code error;
        std::filesystem::remove_all(dir, error);
    }

    // Writes the current state of all members and then runs the checker on the folder, so changes
    // have to be made before this call. Existing files are overwritten, which lets the same story
    // be checked again after another change.
    std::vector<std::string> Check() {
        Write("terms/en.json", terms.dump());
        Write("terms/languages.json", R"({"languages": [{"code": "en", "name": "English"}]})");
        Write("MetaConfig.json", catalogue.dump());
        Write("stage.json", stage.dump());
        Write("figure.json", figure.dump());
        Write("dot.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="4" height="4"/>)");
        // The figure's name is put in at this point, so a changed heroFigure reaches the template.
        // The relative name resolves against the folder of Hero.qml, where figure.json is written
        // too.
        Write("Hero.qml", "import QtQuick\nItem { SkeletonItem { source: Qt.resolvedUrl(\"" + heroFigure + "\") } }\n");
        Write("Room.qml", "import QtQuick\nItem { Image { source: \"dot.svg\" } }\n");
        Write("Tiny_E1_Part1.txt", part1);
        Write("Tiny_E1_Part2.txt", part2);
        // The game's own settings: a story needs none of its own.
        std::filesystem::copy_file(std::filesystem::path(std::getenv("MATINEE_SOURCE_DIR")) / "content/settings.json",
                                   dir / "settings.json", std::filesystem::copy_options::overwrite_existing);
        Write("manifest.json", manifest.dump());
        return ContentCheck::Run(dir.string());
    }

    // The stream is a temporary that closes at the end of the statement, so the text is flushed to
    // the file before the checker reads it.
    void Write(const std::string& name, const std::string& text) { std::ofstream(dir / name) << text; }

    std::filesystem::path dir;
    json terms;
    json catalogue;
    json stage;
    json figure;
    std::string part1;
    std::string part2;
    // File name that the Hero template draws, not an address; the skeleton itself is written as
    // figure.json whatever this says.
    std::string heroFigure = "figure.json";
    // Order matters: the fault table reaches entries by index, 5 being PaidAnswerButton and 8 the
    // second script, so new assets belong at the end. The second script carries its episode's id
    // as a label, and the checker reports it when that label is replaced.
    json manifest = {{"assets",
                      {{{"address", "MetaConfig.json"}, {"file", "MetaConfig.json"}},
                       {{"address", "GameSettings"}, {"file", "settings.json"}},
                       {{"address", "Tiny_Stage"}, {"file", "stage.json"}, {"labels", {"Tiny_E1Init"}}},
                       {{"address", "HeroFigure"}, {"file", "Hero.qml"}, {"labels", {"Tiny_E1Init"}}},
                       {{"address", "RoomTemplate"}, {"file", "Room.qml"}, {"labels", {"Tiny_E1Init"}}},
                       {{"address", "PaidAnswerButton"}, {"file", "Room.qml"}, {"labels", {"StoryStage"}}},
                       {{"address", "Picture"}, {"file", "dot.svg"}},
                       {{"address", "Tiny_E1_Part1"}, {"file", "Tiny_E1_Part1.txt"}, {"labels", {"Tiny_E1Init"}}},
                       {{"address", "Tiny_E1_Part2"}, {"file", "Tiny_E1_Part2.txt"}, {"labels", {"Tiny_E1"}}}}}};
};

// The baseline for the fault table: if the plain story already had problems, a message found there
// would prove nothing about the fault. The temporary story and its folder are gone after this
// line, but the returned strings remain.
TEST(TinyContent, AStoryThatUsesOnlyWhatExistsHasNoProblems) {
    const auto problems = TinyStory().Check();
    EXPECT_TRUE(problems.empty()) << Joined(problems);
}

TEST(TinyContent, EachKindOfFaultIsFoundAndNamed) {
    // One row of the table: a description for the failure trace, a change applied to a fresh
    // story, and a part of the message that must then appear.
    struct Case {
        const char* fault;
        std::function<void(TinyStory&)> make;
        const char* reported;
    };
    // Changes the first match alone. The assertion catches a search text that no longer occurs
    // after the story was edited, which would otherwise leave the story undamaged. It leaves just
    // this lambda, which must therefore return nothing, and the test carries on with the check.
    const auto replace = [](std::string& text, const std::string& from, const std::string& to) {
        const auto at = text.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        text.replace(at, from.size(), to);
    };
    const std::vector<Case> cases = {
        {"a line that does not parse", [&](TinyStory& c) { c.part1 += "@choice \"unclosed\n"; },
         "script \"Tiny_E1_Part1\" (Tiny_E1_Part1.txt), line 18"},
        {"an unknown command", [&](TinyStory& c) { c.part1 += "@dance\n"; }, "there is no command @dance"},
        {"a misspelt parameter", [&](TinyStory& c) { replace(c.part2, "Id:Hero.Happy", "ID:Hero.Happy"); },
         "@showChar has no parameter \"ID\""},
        {"a jump to a missing label", [&](TinyStory& c) { replace(c.part1, "goto:.paid", "goto:.payed"); },
         "the jump to \".payed\" leads to no label"},
        {"a jump to a missing script",
         [&](TinyStory& c) { replace(c.part1, "@goto Tiny_E1_Part2", "@goto Tiny_E2_Part1"); },
         "the jump to \"Tiny_E2_Part1\" leads to no script"},
        {"a jump to a missing label of another script",
         [&](TinyStory& c) { replace(c.part1, "Tiny_E1_Part2.start", "Tiny_E1_Part2.begin"); },
         "the jump to \"Tiny_E1_Part2.begin\" leads to no label"},
        {"a missing background", [&](TinyStory& c) { replace(c.part1, "@back Room", "@back Garden"); },
         "no background \"Garden\""},
        {"a missing emotion", [&](TinyStory& c) { replace(c.part1, "Hero.Happy:", "Hero.Sleepy:"); },
         "no emotion \"Sleepy\""},
        {"a missing character", [&](TinyStory& c) { replace(c.part2, "Id:Hero.Happy", "Id:Villain"); },
         "no character \"Villain\""},
        {"a missing paid answer", [&](TinyStory& c) { replace(c.part1, "\"Tiny_Paid\"", "\"Tiny_Free\""); },
         "no paid answer \"Tiny_Free\""},
        {"a choice that only money opens",
         [&](TinyStory& c) { replace(c.part1, "\"Walk on\" goto", "\"Walk on\" button:PaidAnswerButton goto"); },
         "every answer of this choice is paid"},
        {"a missing key decision", [&](TinyStory& c) { replace(c.part1, "decisionId:Tiny_Decision", "decisionId:X"); },
         "no key decision \"X\""},
        {"a missing hint", [&](TinyStory& c) { replace(c.part1, "id:Tiny_Hint", "id:Tiny_Tip"); },
         "no hint \"Tiny_Tip\""},
        {"a missing skin", [&](TinyStory& c) { replace(c.part1, "skinId:Hero_Hair_Long", "skinId:Hero_Hat"); },
         "no skin \"Hero_Hat\""},
        {"a catalogue skin the figure lacks", [&](TinyStory& c) { c.catalogue["skins"][0]["SpineSkin"] = "hair/bun"; },
         "missing skeleton skin \"hair/bun\""},
        {"a missing personality", [&](TinyStory& c) { replace(c.part1, "personalityId:Brave", "personalityId:Shy"); },
         "Hero has no personality \"Shy\""},
        {"a missing term", [&](TinyStory& c) { replace(c.part1, "textKey:Note", "textKey:Notes"); },
         "no English text for the term \"Notes\""},
        {"a gallery picture that is not there", [&](TinyStory& c) { c.terms["StoryGallery/Tiny"] = "Picture, Photo"; },
         "no asset at the address \"Photo\""},
        {"a missing address", [&](TinyStory& c) { c.stage["backgrounds"]["Room"]["resource"] = "Nowhere"; },
         "no asset at the address \"Nowhere\""},
        {"a template that draws a missing figure", [&](TinyStory& c) { c.heroFigure = "gone.json"; },
         "draws the missing file gone.json"},
        {"a missing file", [&](TinyStory& c) { c.manifest["assets"][5]["file"] = "gone.svg"; },
         "its file 'gone.svg' cannot be read"},
        {"an emotion the figure cannot show", [&](TinyStory& c) { c.stage["emotions"]["Happy"] = "joy"; },
         "names the missing layer \"joy\""},
        {"an end window without its label", [&](TinyStory& c) { replace(c.part2, "# endscene\n", ""); },
         "needs the label endscene"},
        {"a dressing room for nobody",
         [&](TinyStory& c) { replace(c.part2, "@set G_CustomizationCharacter = \"Hero\"\n", ""); },
         "needs \"G_CustomizationCharacter\" set to a heroine"},
        {"a script without its episode label", [&](TinyStory& c) { c.manifest["assets"][8]["labels"] = {"Tiny"}; },
         "lacks the label \"Tiny_E1\""},
    };
    // Each fault gets its own story and folder, so no damage carries over to the next case.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fault);
        TinyStory content;
        c.make(content);
        const auto problems = content.Check();
        // An empty list ends the whole test here, whereas a wrong message below is recorded and
        // the remaining cases still run.
        ASSERT_FALSE(problems.empty());
        // Looks for a substring in the joined list because one fault may cause further problems,
        // and their number and order do not matter here.
        EXPECT_THAT(Joined(problems), HasSubstr(c.reported));
    }
}

} // namespace
} // namespace content
