/*
 * Breaks a fresh copy of the real content folder in one place per case and expects the same
 * message from two sides. GameSays runs the one reader that meets the broken piece and returns its
 * error and log as text, while ContentCheck::Run goes over the whole copy. Each case's `said` must
 * appear in both results, so the wording of the two has to stay in step. The edits search for
 * exact text in the real content, so changing that content can require changing a case.
 */
#include "../base/TestSupport.h"
#include "ContentCheck.h"
#include "ContentFolder.h"
#include "base/FrameClock.h"
#include "core/session/SettingsText.h"
#include "core/session/StorePage.h"
#include "platform/assets/AssetSystem.h"
#include "platform/localization/TermCatalog.h"
#include "platform/scene/Scene.h"
#include "platform/script/Engine.h"
#include "platform/script/testing/TranscriptStage.h"
#include "rules/catalogue/ITermTranslator.h"
#include "rules/catalogue/ITextAssetSource.h"
#include "rules/catalogue/MetaConfigCreator.h"
#include "story/commands/StoryCommands.h"
#include "story/stage/StageCheck.h"

#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <iterator>

namespace content {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

// Reads the bytes unchanged, so line ends and invalid UTF-8 reach the readers as they stand in the
// file. A file that can't be opened gives an empty string.
std::string Read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

/// The piece of the game that reads what a case breaks, as the game runs it.
enum class Reader { Manifest, Terms, Settings, Asset, Catalogue, Stage, Script };

// Gives the catalogue conversion its texts from the copy's own terms folder, so the conversion
// sees the same broken or whole content as the other readers.
class EnglishTerms final : public rules::ITermTranslator {
public:
    explicit EnglishTerms(const fs::path& content)
        : _catalog(localization::TermCatalog::Load(QString::fromStdString((content / "terms").string()))) {}
    std::optional<std::string> Translate(std::string_view term) const override {
        const auto text = _catalog.Text(QStringLiteral("en"), QString::fromStdString(std::string(term)));
        // A term without English text stays nullopt rather than becoming an empty string, which
        // leaves the reaction to the conversion.
        return text ? std::optional<std::string>(text->toStdString()) : std::nullopt;
    }

private:
    localization::TermCatalog _catalog;
};

// Answers every request with an empty text, so the catalogue can be converted from text already in
// hand without an asset system.
class NoAssets final : public rules::ITextAssetSource {
public:
    base::Task<std::string> LoadTextAsync(std::string) override { co_return std::string(); }
};

/// What the game's own reader says of the broken copy: the error it stops with and what it logs.
std::string GameSays(Reader reader, const fs::path& content, const std::string& subject) {
    const QString root = QString::fromStdString(content.string());
    // Set up before any reader runs, because some faults are only logged and never thrown. Its
    // destructor puts the previous logger back on every way out of this function.
    base::testing::LogCapture log;
    try {
        switch (reader) {
        case Reader::Manifest:
            assets::ContentManifest::Load(root);
            break;
        case Reader::Terms:
            localization::TermCatalog::Load(root + QStringLiteral("/terms"));
            break;
        case Reader::Settings: {
            const std::string text = Read(content / subject);
            core::SettingsText::Check(text, subject);
            core::StorePage::FromJson(text);
            break;
        }
        case Reader::Asset: {
            // The asset system keeps a pointer to the scene's engine, so the scene is declared
            // first and destroyed last.
            scene::Scene scene(root, base::FrameClock::Main());
            assets::AssetSystem system(assets::ContentManifest::Load(root), &scene.Engine());
            auto load = system.Load(subject);
            assets::test::WaitFor(load);
            // A load that hasn't finished or hasn't failed gives an empty string, which can't
            // contain the expected message, so the case fails instead of passing by accident.
            const std::string error = load.IsDone() && load.Failed() ? load.Error() : std::string();
            load.Abandon();
            return error;
        }
        case Reader::Catalogue: {
            NoAssets assets;
            EnglishTerms terms(content);
            rules::MetaConfigCreator(assets, terms).Convert(Read(content / "MetaConfig.json"));
            break;
        }
        case Reader::Stage: {
            const auto stage = story::StageFile::Read(Read(content / subject), subject);
            // Stage faults are collected, not thrown, and only the first is returned. An edit must
            // therefore make its expected message the first problem of the stage file.
            return stage.Problems().empty() ? std::string() : stage.Problems().front();
        }
        case Reader::Script: {
            const auto manifest = assets::ContentManifest::Load(root);
            ManifestScripts scripts(manifest);
            script::testing::TranscriptStage stage;
            script::EngineOptions options;
            // The options hold bare pointers to the stage and the scripts, so both are declared
            // ahead of the engine and outlive it.
            options.stage = &stage;
            options.scripts = &scripts;
            // The inspector always works from StorySchool's stage file, so a Script case has to
            // use a script of that story for its actors and emotions to be known.
            options.inspector = story::StageCheck(std::make_shared<story::StageFile>(story::StageFile::Read(
                Read(content / "stories/StorySchool/stage.json"), "stories/StorySchool/stage.json")));
            script::Engine engine(options);
            story::StoryCommands::Register(engine);
            engine.Scripts().Load(subject);
            break;
        }
        }
    } catch (const std::exception& error) {
        // The log is added to the error, so a message is found whether the reader threw it or
        // logged it before throwing.
        return error.what() + ("\n" + log.Text());
    }
    return log.Text();
}

/// A copy of the game's content folder, broken in one place.
class BrokenCopy {
public:
    // Relies on _folder being declared before _root: members are initialised in that order, and
    // the path is taken from the folder that already exists. QTemporaryDir deletes the whole copy
    // when the object goes.
    BrokenCopy() : _root(_folder.path().toStdString()) {
        fs::copy(fs::path(std::getenv("MATINEE_SOURCE_DIR")) / "content", Content(), fs::copy_options::recursive);
    }
    fs::path Content() const { return _root / "content"; }
    fs::path Outside() const { return _root / "outside"; }

    /// Replaces the first `from` in the file by `to`; an empty `from` replaces the whole file.
    bool Replace(const std::string& file, const std::string& from, const std::string& to) const {
        std::string text = Read(Content() / file);
        // With an empty `from` the edit starts at 0 and spans the whole text. Otherwise it covers
        // only the first match: replacing "\"Cost\": 20" by "\"Cost\": -20" changes one record and
        // leaves later ones alone.
        const auto at = from.empty() ? 0 : text.find(from);
        if (at == std::string::npos) {
            // False means that the content no longer holds the text the case looks for. Without
            // this answer the case would go on with an unbroken copy.
            return false;
        }
        text.replace(at, from.empty() ? text.size() : from.size(), to);
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before any reader opens the file.
        std::ofstream(Content() / file, std::ios::binary | std::ios::trunc) << text;
        return true;
    }
    /// Moves the file out of the folder and leaves a link to it in its place.
    bool LinkOut(const std::string& file) const {
        // The rename needs its target folder to exist. That folder lies beside the content folder
        // in the same temporary folder, so the link leads out of the content while the file still
        // goes away with the copy.
        fs::create_directories(Outside());
        fs::rename(Content() / file, Outside() / "moved");
        fs::create_symlink(Outside() / "moved", Content() / file);
        return true;
    }

private:
    QTemporaryDir _folder;
    fs::path _root;
};

// Relative to the content folder, as the manifest and the script errors write it, so the cases can
// use it both to find the file and to build the expected message.
const std::string SchoolE1 = "stories/StorySchool/scripts/School_E1_Part1.txt";

// Each fault an author can make, in a copy of the real content: the game's own reader names it, and so does the
// content check, which is there to find it before a player does.
TEST(BrokenCopies, EveryFaultTheGameNamesTheContentCheckNamesToo) {
    struct Case {
        const char* fault;
        Reader reader;
        std::string subject; ///< the file or the address that the reader is given
        std::string file;    ///< what is edited; empty: the subject is moved out and linked to
        std::string from;
        std::string to;
        std::string said; ///< by both
    };
    const std::vector<Case> cases = {
        {"a manifest that is not JSON", Reader::Manifest, "", "manifest.json", "\"assets\"", "assets",
         "manifest.json: not JSON: line 2"},
        {"a file that climbs out", Reader::Manifest, "", "manifest.json", "\"file\": \"MetaConfig.json\"",
         "\"file\": \"../MetaConfig.json\"", "file '../MetaConfig.json' lies outside the content folder"},
        {"an address listed twice", Reader::Manifest, "", "manifest.json", "\"address\": \"GameSettings\"",
         "\"address\": \"MetaConfig.json\"", "asset 'MetaConfig.json': the address is listed twice"},
        {"English terms that are not JSON", Reader::Terms, "", "terms/en.json", "\":", "\"",
         "terms/en.json: not JSON: line 2"},
        {"Spanish terms that are not JSON", Reader::Terms, "", "terms/es.json", "{", "[", "terms/es.json: not JSON"},
        {"no English", Reader::Terms, "", "terms/languages.json", "{\"code\": \"en\", \"name\": \"English\"},", "",
         "languages.json: the terms have no enabled English"},
        {"settings that are not JSON", Reader::Settings, "settings.json", "settings.json", "{", "{\n    \"oops\" 1,",
         "the settings file settings.json is not JSON: line 2"},
        {"settings without the store page", Reader::Settings, "settings.json", "settings.json", "\"pageAddress\"",
         "\"page\"", "no \"store\".\"pageAddress\""},
        {"a template that does not compile", Reader::Asset, "MainMenu", "templates/menus/MainMenu.qml",
         "anchors.fill: parent", "anchors.fill: parent }", "asset 'MainMenu': the template does not compile"},
        {"a picture that does not decode", Reader::Asset, "hard_currency", "art/currency/Ticket.svg", "",
         "not a drawing", "asset 'hard_currency': its file is not a picture that can be decoded"},
        {"a script linked out of the folder", Reader::Asset, "School_E1_Part1", "", "", "",
         "asset 'School_E1_Part1': its file '" + SchoolE1 + "' lies outside the content folder"},
        {"a negative price", Reader::Catalogue, "", "MetaConfig.json", "\"CurrencyPrice\": 40",
         "\"CurrencyPrice\": -1000", "\"CurrencyPrice\" must not be negative"},
        {"a negative cost", Reader::Catalogue, "", "MetaConfig.json", "\"Cost\": 20", "\"Cost\": -20",
         "\"Cost\" must not be negative"},
        {"a stage file that is not JSON", Reader::Stage, "stories/StorySchool/stage.json",
         "stories/StorySchool/stage.json", "{", "[", "stories/StorySchool/stage.json: not JSON"},
        {"a stage actor of no kind", Reader::Stage, "stories/StorySchool/stage.json", "stories/StorySchool/stage.json",
         "\"SpineCharacter\"", "\"Puppet\"", "\"Puppet\" is neither Generic nor SpineCharacter"},
        {"an unknown emotion", Reader::Script, "School_E1_Part1", SchoolE1, "KQ.Happy:", "KQ.Sleepy:",
         "script \"School_E1_Part1\" (" + SchoolE1 + "), line 13: no emotion \"Sleepy\" on the stage"},
        {"an unknown actor", Reader::Script, "School_E1_Part1", SchoolE1, "@showChar Id:KQ", "@showChar Id:Villain",
         "script \"School_E1_Part1\" (" + SchoolE1 + "), line 7: no character \"Villain\" on the stage"},
        {"an empty script", Reader::Script, "School_E1_Part1", SchoolE1, "", "; to be written\n",
         "script \"School_E1_Part1\" (" + SchoolE1 + "), line 1: the script has no step to play"},
        {"a jump loop that never waits", Reader::Script, "School_E1_Part1", SchoolE1, "# ropes\n",
         "# ropes\n@goto .ropes\n",
         "script \"School_E1_Part1\" (" + SchoolE1 + "), line 24: this jump goes round a loop"},
        {"a line that is not UTF-8", Reader::Script, "School_E1_Part1", SchoolE1, "Okay.", "Ok\xe9y.",
         "script \"School_E1_Part1\" (" + SchoolE1 + "), line 8: the line is not UTF-8 text"},
        {"a label written twice", Reader::Script, "School_E1_Part1", SchoolE1, "# tour\n", "# tour\n# ropes\n",
         "line 33: the label \"ropes\" is written twice, first on line 23"},
        {"an unknown command", Reader::Script, "School_E1_Part1", SchoolE1, "@SaveProfile", "@SaveProfiles",
         "script \"School_E1_Part1\" (" + SchoolE1 + "), line 12: there is no command @SaveProfiles"},
    };
    int gameNamed = 0;
    int checkNamed = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fault);
        // Made anew for each case, so no fault carries over into the next one.
        BrokenCopy copy;
        // An edit that can't be made ends the whole test here, as a comparison on an unbroken copy
        // would tell nothing.
        ASSERT_TRUE(c.file.empty() ? copy.LinkOut(SchoolE1) : copy.Replace(c.file, c.from, c.to));
        const std::string game = GameSays(c.reader, copy.Content(), c.subject);
        std::string check;
        for (const auto& problem : ContentCheck::Run(copy.Content().string())) {
            // All problems are joined into one text, because one edit may bring several and the
            // expected one can stand anywhere among them.
            check += problem + "\n";
        }
        EXPECT_THAT(game, HasSubstr(c.said)) << "the game";
        EXPECT_THAT(check, HasSubstr(c.said)) << "the content check";
        // EXPECT_THAT lets the loop go on after a mismatch, so these counts cover all the cases
        // and the closing line shows how many each side named.
        gameNamed += game.find(c.said) != std::string::npos;
        checkNamed += check.find(c.said) != std::string::npos;
    }
    std::printf("%zu broken copies: the game named %d, the content check %d\n", cases.size(), gameNamed, checkNamed);
}

} // namespace
} // namespace content
