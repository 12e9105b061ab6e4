/*
 * Reads stage files, the shipped ones and small JSON texts written in the tests, and checks both
 * the entries that come out and the problems noted on the way. Read takes the text and a path; the
 * path begins each expected problem, followed by the faulty field where there is one. A fault
 * costs only the entry or field it sits in, so the tests look at Problems() and at what survived
 * together.
 */
#include "story/stage/StageFile.h"

#include <QFile>
#include <QString>
#include <gtest/gtest.h>

namespace story {
namespace {

// MATINEE_SOURCE_DIR must name the source tree, since the path is built from it. A file that does
// not open fails the test but does not stop it: readAll on the closed file then gives an empty
// text.
std::string ContentFile(const std::string& path) {
    QFile file(qEnvironmentVariable("MATINEE_SOURCE_DIR") + QStringLiteral("/content/") + QString::fromStdString(path));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path;
    return file.readAll().toStdString();
}

TEST(StageFileTest, EveryStoryStageFileReadsWhole) {
    for (const std::string story : {"StorySchool", "StoryMovie", "StoryMusic"}) {
        const std::string path = "stories/" + story + "/stage.json";
        const StageFile file = StageFile::Read(ContentFile(path), path);
        // front() is read only when the expectation fails, because gtest evaluates the streamed
        // message only then; an empty list is not asked for its first entry.
        EXPECT_TRUE(file.Problems().empty()) << path << ": " << file.Problems().front();
        EXPECT_FALSE(file.characters.empty()) << path;
        EXPECT_FALSE(file.backgrounds.empty()) << path;
    }
    const StageFile school = StageFile::Read(ContentFile("stories/StorySchool/stage.json"), "stage.json");
    const StageCharacter& heroine = *school.FindCharacter("KQ");
    EXPECT_EQ(heroine.implementation, "Generic");
    // The name keeps its braces: reading leaves the variable in place and does not put in the
    // player's name.
    EXPECT_EQ(heroine.displayName, "{G_PlayerName}");
    EXPECT_EQ(heroine.resource, "Characters/KQ");
    EXPECT_EQ(heroine.characterId, "KQ");
    EXPECT_EQ(heroine.look, script::LookDirection::Right);
    EXPECT_EQ(school.FindCharacter("Ethan")->implementation, "SpineCharacter");
    EXPECT_EQ(school.FindCharacter("Ethan")->look, script::LookDirection::Left);
    EXPECT_EQ(school.FindBackground("School_Auditorium")->implementation, "SpineBackground");
    EXPECT_EQ(school.FindBackground("School_Hallway")->resource, "Backgrounds/School_Hallway");
    // ASSERT rather than EXPECT, as entries 0 and 5 are indexed below. Emotions are checked by
    // position, music and sounds by key.
    ASSERT_EQ(school.emotions.size(), 6u);
    using Emotion = std::pair<std::string, std::string>;
    EXPECT_EQ(school.emotions[0], Emotion("Neutral", "neutral"));
    EXPECT_EQ(school.emotions[5], Emotion("Laugh", "laugh"));
    EXPECT_EQ(school.music.at("School_Theme"), "School_Music_Theme");
    EXPECT_EQ(school.sounds.at("Bell"), "School_Sfx_Bell");
}

TEST(StageFileTest, AFaultIsNamedByFileAndFieldAndTheRestIsKept) {
    struct Case {
        std::string text;
        std::string problem;
    };
    // Each faulty file also holds one sound entry, "Bell", which must survive any fault outside it.
    const std::vector<Case> cases = {
        {R"({"sounds": {"Bell": "B"}, "characters": [1]})", "s.json: characters: [1] is not an object"},
        {R"({"sounds": {"Bell": "B"}, "actors": {}})", "s.json: actors: is not a field of a stage file"},
        {R"({"sounds": {"Bell": "B"}, "characters": {"Kim": {"implementation": "Spine"}}})",
         "s.json: characters.Kim.implementation: \"Spine\" is neither Generic nor SpineCharacter"},
        {R"({"sounds": {"Bell": "B"}, "backgrounds": {"Park": {"implementation": "SpineCharacter"}}})",
         "s.json: backgrounds.Park.implementation: \"SpineCharacter\" is neither Generic nor SpineBackground"},
        {R"({"sounds": {"Bell": "B"}, "characters": {"Kim": {"look": "up"}}})",
         "s.json: characters.Kim.look: \"up\" is not left, right or center"},
        {R"({"sounds": {"Bell": "B"}, "characters": {"Kim": {"resource": 5}}})",
         "s.json: characters.Kim.resource: 5 is not a text"},
        {R"({"sounds": {"Bell": "B"}, "characters": {"Kim": {"resouce": "K"}}})",
         "s.json: characters.Kim.resouce: is not a field of a character"},
        {R"({"sounds": {"Bell": "B"}, "characters": {"Kim": {"displayName": "{G_Player"}}})",
         "s.json: characters.Kim.displayName: \"{G_Player\" does not read"},
        {R"({"sounds": {"Bell": "B"}, "emotions": {"Happy": 1, "Sad": "sad"}})",
         "s.json: emotions.Happy: 1 is not a text"},
        {R"({"sounds": {"Bell": "B", "Door": null}})", "s.json: sounds.Door: null is not a text"},
    };
    for (const auto& c : cases) {
        const StageFile file = StageFile::Read(c.text, "s.json");
        // One fault must give exactly one problem, and the index below needs that entry to exist.
        ASSERT_EQ(file.Problems().size(), 1u) << c.text;
        // Only the beginning is compared, so a message may go on with details after the expected
        // text.
        EXPECT_EQ(file.Problems()[0].substr(0, c.problem.size()), c.problem) << c.text;
        EXPECT_EQ(file.sounds.at("Bell"), "B") << c.text;
    }
    // An actor whose class is unknown is left out; one with a faulty field keeps the rest at their defaults.
    EXPECT_EQ(StageFile::Read(cases[2].text, "s.json").FindCharacter("Kim"), nullptr);
    // cases[4] is the look "up": the value is refused, yet Kim stays, with look Left and
    // implementation Generic, neither of which the text gives.
    const StageFile looking = StageFile::Read(cases[4].text, "s.json");
    ASSERT_NE(looking.FindCharacter("Kim"), nullptr);
    EXPECT_EQ(looking.FindCharacter("Kim")->look, script::LookDirection::Left);
    EXPECT_EQ(looking.FindCharacter("Kim")->implementation, "Generic");
    // cases[8] holds Happy with a number and Sad with a text; only Sad is left, hence 1.
    EXPECT_EQ(StageFile::Read(cases[8].text, "s.json").emotions.size(), 1u);
}

TEST(StageFileTest, AFileThatIsNotAnObjectReadsAsEmpty) {
    // The first two are not complete JSON; the last two are valid JSON whose root is an array and
    // a string.
    for (const std::string text : {"", "{\"characters\": ", "[1, 2]", "\"text\""}) {
        const StageFile file = StageFile::Read(text, "stories/X/stage.json");
        ASSERT_EQ(file.Problems().size(), 1u) << text;
        // rfind from position 0 can match only at the start, so this checks that the message
        // begins with the path.
        EXPECT_EQ(file.Problems()[0].rfind("stories/X/stage.json: ", 0), 0u) << file.Problems()[0];
        EXPECT_TRUE(file.characters.empty() && file.backgrounds.empty() && file.emotions.empty());
    }
}

} // namespace
} // namespace story
