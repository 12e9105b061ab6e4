/*
 * Goes through a content folder with the game's own readers and collects what is wrong as lines of
 * text, so that one run can report many faults. Checker::Run reads the terms and the manifest
 * first, then the settings, the assets and the catalogue, and last each story with its stage and
 * its scripts in each language. The early steps fill the members that later ones look things up
 * in, so their order matters, and a failed terms, manifest or catalogue step ends the run with the
 * problems found so far. ManifestScripts lets a script engine find its scripts through the
 * manifest.
 */
#include "ContentCheck.h"

#include "ContentFolder.h"
#include "base/MainLoop.h"
#include "base/Task.h"
#include "core/session/SettingsText.h"
#include "core/session/StorePage.h"
#include "monetization/ads/AdsSettings.h"
#include "monetization/purchasing/StoreReceiptValidator.h"
#include "platform/assets/AssetSystem.h"
#include "platform/assets/ContentManifest.h"
#include "platform/localization/TermCatalog.h"
#include "platform/scene/Scene.h"
#include "platform/script/CommandRegistry.h"
#include "platform/script/Engine.h"
#include "platform/script/IScriptSource.h"
#include "platform/script/Script.h"
#include "platform/script/ScriptError.h"
#include "platform/script/ScriptLibrary.h"
#include "platform/script/testing/TranscriptStage.h"
#include "platform/skeleton/AnimatedSkeleton.h"
#include "platform/skeleton/SkeletonReader.h"
#include "platform/store/SandboxStore.h"
#include "rules/catalogue/ITermTranslator.h"
#include "rules/catalogue/ITextAssetSource.h"
#include "rules/catalogue/MetaConfigCreator.h"
#include "story/commands/StoryCommands.h"
#include "story/stage/StageCheck.h"
#include "story/stage/StageFile.h"

#include <QFileInfo>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fmt/format.h>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>
#include <sstream>
#include <utility>

namespace content {
namespace {

using nlohmann::json;
using protomodel::config::MetaConfig;

// A file that can't be opened gives an empty string and no error. The reader that gets the text
// has to complain, or the caller must test for the file first, as ManifestScripts::Find does.
std::string ReadFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

/// The English terms, as the catalogue loader asks for them.
class Terms final : public rules::ITermTranslator {
public:
    explicit Terms(localization::TermCatalog catalog) : _catalog(std::move(catalog)) {}
    std::optional<std::string> Translate(std::string_view term) const override {
        // A string_view need not end in a zero byte, so the length goes along with the pointer.
        const auto text = _catalog.Text(QString::fromLatin1(localization::TermCatalog::kFallbackCode),
                                        QString::fromUtf8(term.data(), static_cast<qsizetype>(term.size())));
        return text ? std::optional<std::string>(text->toStdString()) : std::nullopt;
    }
    bool Has(const std::string& term) const { return Translate(term).has_value(); }
    const localization::TermCatalog& Catalog() const { return _catalog; }

private:
    localization::TermCatalog _catalog;
};

// Fills the place of the text source that the catalogue creator asks for. Every request is
// answered with an empty text, so the conversion works only from the JSON it is handed.
class NoTextAssets final : public rules::ITextAssetSource {
public:
    base::Task<std::string> LoadTextAsync(std::string) override { co_return std::string(); }
};

// What the game's screens and commands name; story content provides the rest.
const std::set<std::string> Windows = {"EpisodeEndWindow", "CustomizationUI"};
// CheckScript accepts no other name in a printer command, so a new printer has to be added here
// before a script can use it.
const std::set<std::string> Printers = {"Dialogue", "Narrator", "HelpWindow"};
// Maps a story to the id that its reputation commands must give as MainCharacterId: in StoryMovie
// that is Movie_KQ. For a story not listed here, CheckScript expects the story's own
// mainCharacterId.
const std::map<std::string, std::string> ReputationFilters = {
    {"StorySchool", "School_KQ"}, {"StoryMovie", "Movie_KQ"}, {"StoryMusic", "MusicKQ"}};

// Meant for a single Run per object: problems and languages are only ever appended, so a second
// Run would repeat the first one's lines.
class Checker {
public:
    explicit Checker(std::string dir) : _dir(std::move(dir)) {}

    std::vector<std::string> Run() {
        // The || stops at the first failure, so with unreadable terms the manifest isn't tried at
        // all. Later steps use both pointers without testing them, which is why neither failure
        // may be passed over.
        if (!LoadTerms() || !LoadManifest()) {
            return _problems;
        }
        CheckSettings();
        // Done before the catalogue is read, so that assets that don't load are reported even when
        // a broken catalogue ends the run just below.
        LoadEveryAsset();
        if (!LoadCatalogue()) {
            return _problems;
        }
        CheckCatalogueTerms();
        CheckSkeletonFiles();
        for (const auto& [storyId, story] : _config.stories) {
            CheckStory(story);
        }
        return _problems;
    }

private:
    // The format is checked against its arguments at compile time, so it must be a literal. Text
    // from elsewhere, such as an exception's message, goes in as an argument to "{}", where braces
    // inside it do no harm.
    template <typename... Args> void Problem(fmt::format_string<Args...> format, Args&&... args) {
        _problems.push_back(fmt::format(format, std::forward<Args>(args)...));
    }

    /// The terms as the game reads them at its start: every language's file, English among them.
    bool LoadTerms() {
        try {
            _english = std::make_unique<Terms>(
                localization::TermCatalog::Load(QString::fromStdString(_dir) + QStringLiteral("/terms")));
        } catch (const localization::TermsError& error) {
            Problem("{}", error.what());
            return false;
        }
        for (const auto& language : _english->Catalog().Languages()) {
            // English is left out because its scripts stand at addresses without a language
            // prefix. CheckStory puts "en" back at the head of its own list of locales.
            if (language.code != QLatin1String(localization::TermCatalog::kFallbackCode)) {
                _languages.push_back(language.code.toStdString());
            }
        }
        return true;
    }

    bool LoadManifest() {
        try {
            _manifest =
                std::make_unique<assets::ContentManifest>(assets::ContentManifest::Load(QString::fromStdString(_dir)));
        } catch (const assets::ManifestError& error) {
            Problem("{}", error.what());
            return false;
        }
        return true;
    }

    /// The settings file as each service made at the start reads its part of it.
    void CheckSettings() {
        const auto* entry = _manifest->Find(core::SettingsText::Address);
        if (entry == nullptr) {
            Problem("manifest: no address \"{}\"", core::SettingsText::Address);
            return;
        }
        const std::string text = ReadFile(_manifest->FilePath(*entry).toStdString());
        // The lambdas borrow `text` and `entry` by reference, which works because they are run
        // before this function returns.
        const std::vector<std::pair<const char*, std::function<void()>>> readers = {
            {"", [&] { core::SettingsText::Check(text, entry->file); }},
            {"the store page", [&] { core::StorePage::FromJson(text); }},
            {"the ads", [&] { monetization::AdsSettings::FromJson(text); }},
            {"the sandbox store", [&] { store::SandboxStore::Settings::FromJson(text); }},
            {"the receipt key", [&] { monetization::StoreReceiptValidator::FromSettings(text); }},
        };
        // Each part has its own try, so one that can't be read doesn't hide the next. Only a
        // failure of the entry without a part name, the check of the text as a whole, ends the
        // loop.
        for (const auto& [part, read] : readers) {
            try {
                read();
            } catch (const std::exception& error) {
                if (*part == '\0') {
                    Problem("{}", error.what());
                    return; // the parts would only repeat it
                }
                Problem("{}: {}: {}", entry->file, part, error.what());
            }
        }
    }

    /// Every address loaded as the game loads it: templates compiled in a scene's engine, pictures decoded, texts
    /// read, each from inside the content folder.
    void LoadEveryAsset() {
        const QString root = QString::fromStdString(_dir);
        // Declared before the asset system, which holds a pointer to this scene's engine and so
        // must be destroyed first.
        scene::Scene scene(root, base::FrameClock::Main());
        assets::AssetSystem system(assets::ContentManifest::Load(root), &scene.Engine());
        std::vector<assets::LoadOperation> loads;
        // All loads are started before any is waited for, so they share a single wait instead of
        // having one each.
        for (const auto& entry : _manifest->Entries()) {
            loads.push_back(system.Load(entry.address));
        }
        const bool done = assets::test::RunUntil([&loads] {
            return std::all_of(loads.begin(), loads.end(), [](const auto& load) { return load.IsDone(); });
        });
        // Running out of time is one problem for all the assets together. The loop below still
        // reports those that had already failed by then.
        if (!done) {
            Problem("the assets did not load in time");
        }
        for (auto& load : loads) {
            // Error() is asked only of a load that has finished and failed. A load still under way
            // has no outcome to report.
            if (load.IsDone() && load.Failed()) {
                Problem("{}", load.Error());
            }
            load.Abandon();
        }
    }

    bool LoadCatalogue() {
        const auto* entry = _manifest->Find(rules::MetaConfigCreator::Address);
        if (entry == nullptr) {
            Problem("manifest: no address \"MetaConfig.json\"");
            return false;
        }
        const std::string text = ReadFile(_manifest->FilePath(*entry).toStdString());
        try {
            NoTextAssets noAssets;
            // The catalogue is kept in two forms: _config for lookups by id, and the raw JSON,
            // from which CheckCatalogueTerms takes the names of the terms. True is returned only
            // when both have been filled.
            _config = rules::MetaConfigCreator(noAssets, *_english).Convert(text);
            _rawCatalogue = json::parse(text);
            return true;
        } catch (const std::exception& error) {
            Problem("MetaConfig.json: {}", error.what());
            return false;
        }
    }

    // Looks in the English terms only, whatever language the caller is checking. A language named
    // in `where` just tells the reader of the report where the term is used.
    void Term(const std::string& where, const std::string& term) {
        if (!_english->Has(term)) {
            Problem("{}: no English text for the term \"{}\"", where, term);
        }
    }

    // Tests only that the manifest lists the address. Whether the file behind it loads has already
    // been tried by LoadEveryAsset.
    void Address(const std::string& where, const std::string& address) {
        if (_manifest->Find(address) == nullptr) {
            Problem("{}: no asset at the address \"{}\"", where, address);
        }
    }

    void CheckCatalogueTerms() {
        const std::vector<std::pair<std::string, std::vector<std::string>>> termFields = {
            {"stories", {"StoryName", "Description"}},
            {"episodes", {"Name"}},
            {"characters", {"ActorName"}},
            {"personalities", {"Title", "Description"}},
            {"keyDecisions", {"Title", "Description"}},
            {"hints", {"HintText"}},
            {"skinTypes", {"Name"}},
            {"shopItems", {"Name", "Description"}},
            {"shopCategories", {"Name"}},
        };
        for (const auto& [array, fields] : termFields) {
            // An array that the catalogue doesn't have turns into a JSON null here, and iterating
            // over null gives no records, so its absence is not reported by this loop.
            for (const auto& record : _rawCatalogue[array]) {
                for (const auto& field : fields) {
                    // A field that is absent or not a string is passed over; this step judges the
                    // term's text, not the shape of the record.
                    if (record.contains(field) && record[field].is_string()) {
                        Term(fmt::format("MetaConfig.json {} {}", array, field), record[field].get<std::string>());
                    }
                }
            }
        }
        for (const auto& [id, story] : _config.stories) {
            Address(fmt::format("story {}", id), story.previewImage);
            Address(fmt::format("story {}", id), story.fullPreviewImage);
            // The gallery's term lists the addresses of its pictures.
            const std::string gallery = "StoryGallery/" + story.galleryId;
            Term(fmt::format("story {} gallery", id), gallery);
            // Without an English text the list is empty, so a missing gallery term gives the one
            // problem from the line above and none about pictures.
            std::stringstream pictures(_english->Translate(gallery).value_or(""));
            for (std::string picture; std::getline(pictures, picture, ',');) {
                // Trims spaces at both ends: the text "A, B ,,C" yields the addresses A, B and C.
                // For a piece made only of spaces the search returns npos, the first erase then
                // clears it, and the test below drops it like the empty piece between two commas.
                picture.erase(0, picture.find_first_not_of(' '));
                picture.erase(picture.find_last_not_of(' ') + 1);
                if (!picture.empty()) {
                    Address(fmt::format("story {} gallery", id), picture);
                }
            }
        }
        for (const auto& [id, character] : _config.characters) {
            Address(fmt::format("character {}", id), character.actorImage);
        }
        for (const auto& [id, skin] : _config.skins) {
            // A skin may go without a picture, so only an address that is given gets looked up.
            if (!skin.image.empty()) {
                Address(fmt::format("skin {}", id), skin.image);
            }
        }
    }

    // Returns null when the skeleton itself can't be read, after reporting why. A missing picture
    // is reported too, but the data still comes back, so the caller can go on to check layers and
    // skins.
    std::shared_ptr<const skeleton::SkeletonData> LoadSkeleton(const std::string& where, const std::string& path) {
        try {
            auto data = skeleton::SkeletonReader::ReadFile(path);
            const auto folder = std::filesystem::path(path).parent_path();
            for (const auto& image : data->images) {
                // Picture names are resolved against the folder of the skeleton file, not against
                // the content folder.
                if (!std::filesystem::is_regular_file(folder / image.file)) {
                    Problem("{}: the picture {} is missing", where, image.file);
                }
            }
            return data;
        } catch (const std::exception& error) {
            Problem("{}: {}", where, error.what());
            return nullptr;
        }
    }

    void CheckSkeletonFiles() {
        const std::filesystem::path rig = std::filesystem::path(_dir) / "characters" / "rig";
        // Content without a rig folder is no problem, and directory_iterator would throw on a path
        // that doesn't exist.
        if (!std::filesystem::is_directory(rig)) {
            return;
        }
        for (const auto& file : std::filesystem::directory_iterator(rig)) {
            if (file.path().extension() == ".json") {
                // The returned data is dropped, as only the reported problems matter here. This
                // also reaches skeletons that no stage draws. The iterator doesn't descend into
                // subfolders.
                LoadSkeleton(file.path().filename().string(), file.path().string());
            }
        }
    }

    /// A template that the story's stage loads with its own (the answer buttons and panels scripts name).
    bool IsStageTemplate(const std::string& address) const {
        const auto* entry = _manifest->Find(address);
        return entry != nullptr && entry->kind == assets::AssetKind::Template &&
               std::find(entry->labels.begin(), entry->labels.end(), "StoryStage") != entry->labels.end();
    }

    /// The file a stage template draws (its skeleton or picture), from the template's "source" line.
    std::optional<std::string> TemplateSource(const std::string& where, const std::string& address) {
        const auto* entry = _manifest->Find(address);
        if (entry == nullptr) {
            Problem("{}: no asset at the address \"{}\"", where, address);
            return std::nullopt;
        }
        if (entry->kind != assets::AssetKind::Template) {
            Problem("{}: \"{}\" is no template", where, address);
            return std::nullopt;
        }
        const std::string path = _manifest->FilePath(*entry).toStdString();
        // Takes the quoted path with or without the call around it: both source: "KQ.json" and
        // source: Qt.resolvedUrl("KQ.json") give KQ.json. Only the first such line in the template
        // counts, so a template must name its figure or picture before any other source.
        static const std::regex sourceLine(R"(source:\s*(?:Qt\.resolvedUrl\()?\"([^\"]+)\")");
        const std::string text = ReadFile(path);
        std::smatch match;
        if (!std::regex_search(text, match, sourceLine)) {
            Problem("{}: the template {} draws nothing", where, entry->file);
            return std::nullopt;
        }
        // The path in a template is relative to the template's own folder. Normalising it
        // afterwards turns a/b/../KQ.json into a/KQ.json.
        const auto file = std::filesystem::path(path).parent_path() / match[1].str();
        if (!std::filesystem::is_regular_file(file)) {
            Problem("{}: the template {} draws the missing file {}", where, entry->file, match[1].str());
            return std::nullopt;
        }
        return file.lexically_normal().string();
    }

    /// The story's stage file as the story's engine reads it, and what its actors draw.
    std::shared_ptr<const story::StageFile> LoadStage(const protomodel::story::StoryConfig& story) {
        // The address follows from the story's id by a fixed pattern: StorySchool has its stage at
        // StorySchool_Stage.
        const std::string address = story.storyId + "_Stage";
        const auto* entry = _manifest->Find(address);
        if (entry == nullptr) {
            Problem("story {}: no stage at the address \"{}\"", story.storyId, address);
            return nullptr;
        }
        auto stage = std::make_shared<const story::StageFile>(
            story::StageFile::Read(ReadFile(_manifest->FilePath(*entry).toStdString()), entry->file));
        // Problems inside the stage file don't stop the check. The stage is still returned, so
        // null means only that the manifest has no such address.
        for (const auto& problem : stage->Problems()) {
            Problem("{}", problem);
        }
        for (const auto& [id, actor] : stage->characters) {
            const std::string where = fmt::format("{} character {}", entry->file, id);
            // An actor without a display name is looked up under its id. A name that holds a '{'
            // is not treated as a term and gets no lookup.
            if (actor.displayName.find('{') == std::string::npos) {
                Term(where, actor.displayName.empty() ? id : actor.displayName);
            }
            if (!actor.characterId.empty() && !_config.characters.Contains(actor.characterId)) {
                Problem("{}: no catalogue character \"{}\"", where, actor.characterId);
            }
            // The actor's id doubles as the template's address when no resource is given. If the
            // template or its file is missing, that has been reported, and the skeleton step is
            // skipped.
            const auto figureFile = TemplateSource(where, actor.resource.empty() ? id : actor.resource);
            const auto figure = figureFile ? LoadSkeleton(where, *figureFile) : nullptr;
            if (figure) {
                // Skins are matched by catalogue character. An actor that names none is taken to
                // have its own id as the character's id.
                CheckFigure(where, *stage, actor.characterId.empty() ? id : actor.characterId, figure);
            }
        }
        for (const auto& [id, background] : stage->backgrounds) {
            const std::string where = fmt::format("{} background {}", entry->file, id);
            const auto drawn = TemplateSource(where, background.resource.empty() ? id : background.resource);
            // Only backgrounds of this kind draw a skeleton. For the others it is enough that the
            // drawn file exists, which TemplateSource has just tested.
            if (drawn && background.implementation == story::StageFile::SpineBackgroundKind) {
                LoadSkeleton(where, *drawn);
            }
        }
        // Both lists map an id to an address, so one loop serves them; the pointers avoid copying
        // the maps.
        for (const auto& [key, listed] : {std::pair{"music", &stage->music}, std::pair{"sounds", &stage->sounds}}) {
            for (const auto& [id, resource] : *listed) {
                Address(fmt::format("{} {} {}", entry->file, key, id), resource);
            }
        }
        return stage;
    }

    /// Whether a figure can show every emotion of the stage and wear every skin the catalogue gives its character.
    void CheckFigure(const std::string& where, const story::StageFile& stage, const std::string& characterId,
                     const std::shared_ptr<const skeleton::SkeletonData>& figure) {
        skeleton::AnimatedSkeleton animated(figure);
        for (const auto& [emotion, layer] : stage.emotions) {
            // A negative index means that the skeleton has no such layer. Each emotion of the
            // stage is tried on each figure, not only the emotions that scripts use with it.
            if (animated.Layers().FindLayer(layer) < 0) {
                Problem("{}: the emotion {} names the missing layer \"{}\"", where, emotion, layer);
            }
        }
        for (const auto& [skinId, skin] : _config.skins) {
            // Skins of other characters are passed over, so a figure needs only those the
            // catalogue gives to this characterId.
            if (skin.characterId == characterId && figure->FindSkin(skin.spineSkin) == nullptr) {
                Problem("{}: the skin {} names the missing skeleton skin \"{}\"", where, skinId, skin.spineSkin);
            }
        }
    }

    void CheckStory(const protomodel::story::StoryConfig& story) {
        const auto stage = LoadStage(story);
        // Without a stage there is nothing to hold the actors, music and sounds of the scripts
        // against, so the whole story is left after the one report.
        if (!stage) {
            return;
        }
        const story::StageCheck stageCheck(stage);
        // The engine gets pointers to this stage and to the scripts below, so they are declared
        // ahead of it and destroyed after it. One engine then serves all episodes and languages of
        // the story.
        script::testing::TranscriptStage transcriptStage;
        ManifestScripts scripts(*_manifest);
        script::EngineOptions options;
        options.stage = &transcriptStage;
        options.scripts = &scripts;
        options.locales = {"en"};
        options.locales.insert(options.locales.end(), _languages.begin(), _languages.end());
        script::Engine engine(options);
        // The game's own commands, so that the engine checks every line's names and values as it does in play.
        story::StoryCommands::Register(engine);

        if (story.episodes.empty()) {
            Problem("story {}: no episodes", story.storyId);
            return;
        }
        // Episodes are numbered from 1 without gaps, so the last number equals the count: a story
        // of three episodes must name 3 here.
        if (story.endStoryEpisodeId != static_cast<std::int32_t>(story.episodes.size())) {
            Problem("story {}: the last episode is number {}, not {}", story.storyId, story.episodes.size(),
                    story.endStoryEpisodeId);
        }
        for (std::size_t index = 0; index < story.episodes.size(); ++index) {
            const std::string& episodeId = story.episodes[index];
            const auto* episode = _config.episodes.TryGet(episodeId);
            if (episode == nullptr) {
                Problem("story {}: no episode \"{}\"", story.storyId, episodeId);
                continue;
            }
            // The list starts at 0 and the numbers at 1, so the episode at index 2 must carry
            // number 3.
            if (episode->episodeNumber != static_cast<std::int32_t>(index + 1)) {
                Problem("episode {}: number {} in place {}", episodeId, episode->episodeNumber, index + 1);
            }
            Address(fmt::format("episode {}", episodeId), episode->previewImage);
            // Only the first episode is tied to the story's scriptId. The test for an empty list
            // comes first, as scriptNames[0] needs an element.
            if (index == 0 && (episode->scriptNames.empty() || episode->scriptNames[0] != story.scriptId)) {
                Problem("story {}: its first script {} does not start its first episode", story.storyId,
                        story.scriptId);
            }
            for (std::size_t part = 0; part < episode->scriptNames.size(); ++part) {
                const std::string& name = episode->scriptNames[part];
                // The first script of an episode carries a label of its own: for an id X, part 0
                // must be labelled XInit and each later part X. Translations of a script need the
                // same label as the script itself.
                const std::string label = part == 0 ? episodeId + "Init" : episodeId;
                CheckLabel(name, label);
                for (const auto& language : _languages) {
                    // A script need not exist in each language, so only a translation that the
                    // manifest lists has its label checked.
                    if (_manifest->Find(language + "/" + name) != nullptr) {
                        CheckLabel(language + "/" + name, label);
                    }
                }
                for (const auto& locale : options.locales) {
                    // Load is given just the script's name, so the language has to be selected on
                    // the engine beforehand.
                    engine.Localization().SelectLocale(locale).Result();
                    // A language without its own version of the script has nothing to check.
                    // English is never skipped, so a missing English script comes out as a
                    // problem.
                    if (locale != "en" && _manifest->Find(locale + "/" + name) == nullptr) {
                        continue;
                    }
                    const auto script = Load(engine, name, locale);
                    if (script) {
                        // What the game logs as it loads the script: lines that are not text, names the stage lacks.
                        for (const auto& fault : script->Notes()) {
                            Problem("[{}] {}", locale, script::ScriptError::Describe(fault));
                        }
                        // Each fault is copied, not referenced, because the script's file is
                        // written into it before it is described.
                        for (auto fault : stageCheck(*script)) {
                            fault.file = script->File();
                            Problem("[{}] {}", locale, script::ScriptError::Describe(fault));
                        }
                        CheckScript(engine, *script, locale, story, *episode, *stage);
                    }
                }
            }
        }
    }

    void CheckLabel(const std::string& address, const std::string& label) {
        const auto* entry = _manifest->Find(address);
        if (entry == nullptr) {
            Problem("no script at the address \"{}\"", address);
            return;
        }
        // An entry may carry several labels; it is enough that the wanted one is among them.
        if (std::find(entry->labels.begin(), entry->labels.end(), label) == entry->labels.end()) {
            Problem("manifest: the script \"{}\" lacks the label \"{}\"", address, label);
        }
    }

    // A ScriptError can carry many faults, and each becomes a line of its own; another exception
    // gives one line. Null tells the caller that the script can't be examined further, and that
    // the reason is already in the list.
    std::shared_ptr<const script::Script> Load(script::Engine& engine, const std::string& name,
                                               const std::string& locale) {
        try {
            return engine.Scripts().Load(name);
        } catch (const script::ScriptError& error) {
            for (const auto& fault : error.Faults()) {
                Problem("[{}] {}", locale, script::ScriptError::Describe(fault));
            }
        } catch (const std::exception& error) {
            Problem("[{}] {}", locale, error.what());
        }
        return nullptr;
    }

    // Holds the script by reference, so a Place must not outlive the script it points into.
    // CheckScript makes one for each item and uses it only during that item.
    struct Place {
        std::string locale;
        const script::Script& script;
        int line;
    };

    // Describes a finding in the same form as the faults found at loading, with the language in
    // brackets in front, so both kinds read alike in the report.
    template <typename... Args> void Fault(const Place& at, fmt::format_string<Args...> format, Args&&... args) {
        Problem("[{}] {}", at.locale,
                script::ScriptError::Describe(
                    {at.script.Name(), at.line, fmt::format(format, std::forward<Args>(args)...), at.script.File()}));
    }

    void Jump(script::Engine& engine, const Place& at, const std::string& text) {
        const auto target = script::JumpTarget::Parse(text);
        if (!target) {
            Fault(at, "\"{}\" is no jump target", text);
            return;
        }
        // Starts at the script that holds the jump, and moves to another only if the target names
        // one. For ".ropes" the script part is empty, so the label is sought right here.
        const script::Script* script = &at.script;
        // Owns the other script until the function returns, since `script` then points into it.
        std::shared_ptr<const script::Script> other;
        if (!target->script.empty() && target->script != at.script.Name()) {
            // Asked before loading, so that a target that doesn't exist is reported at the line of
            // the jump.
            if (!engine.Scripts().Exists(target->script)) {
                Fault(at, "the jump to \"{}\" leads to no script", text);
                return;
            }
            try {
                other = engine.Scripts().Load(target->script);
            } catch (const std::exception&) {
                return; // the faults of that script are reported with it
            }
            script = other.get();
        }
        // A target without a label needs no further check once its script is found.
        if (!target->label.empty() && !script->FindLabel(target->label)) {
            Fault(at, "the jump to \"{}\" leads to no label", text);
        }
    }

    void Personality(const Place& at, const std::string& character, const std::string& personality) {
        const auto* record = _config.characters.TryGet(character);
        if (record == nullptr) {
            Fault(at, "no catalogue character \"{}\"", character);
            return;
        }
        // The personality must be in the catalogue and also in this character's own list, so one
        // that belongs to someone else is reported as well.
        if (!_config.personalities.Contains(personality) ||
            std::find(record->personalities.begin(), record->personalities.end(), personality) ==
                record->personalities.end()) {
            Fault(at, "{} has no personality \"{}\"", character, personality);
        }
    }

    void Character(const Place& at, const std::string& character) {
        if (!_config.characters.Contains(character)) {
            Fault(at, "no catalogue character \"{}\"", character);
        }
    }

    void CheckScript(script::Engine& engine, const script::Script& script, const std::string& locale,
                     const protomodel::story::StoryConfig& story, const protomodel::episode::EpisodeConfig& episode,
                     const story::StageFile& stage) {
        static const std::regex textAssignment(R"((\w+)\s*=\s*\"([^\"]*)\")");
        const auto filter =
            ReputationFilters.contains(story.storyId) ? ReputationFilters.at(story.storyId) : story.mainCharacterId;
        // Filled from top to bottom of the script without following jumps. A command therefore
        // sees the last assignment written above it, and a later @set of the same name replaces
        // the earlier one.
        std::map<std::string, std::string> texts; // text variables set so far, in script order
        bool choiceOpen = false;
        bool choiceHasPlainAnswer = false;
        int choiceLine = 0;
        // A choice is a run of choice commands with nothing between them. When it ends without a
        // plain answer, the problem is reported at the run's first line. Calling this with no
        // choice open does nothing, so the loop can call it at each other item.
        const auto closeChoice = [&](int line) {
            if (choiceOpen && !choiceHasPlainAnswer) {
                Fault(Place{locale, script, choiceLine}, "every answer of this choice is paid, locked or conditional");
            }
            choiceOpen = false;
            (void)line;
        };
        for (const script::Item& item : script.Items()) {
            const Place at{locale, script, item.line};
            std::map<std::string, std::string> arguments;
            for (const auto& argument : item.arguments) {
                // A value with variables is known only in play, so it is left out of the map.
                // `argument` then returns an empty string for it, just as for an argument that
                // isn't written; code that must tell the two from a given value asks
                // arguments.contains.
                if (!argument.value.HasVariables()) {
                    arguments[argument.name] = argument.value.LiteralText();
                }
            }
            const auto argument = [&](const std::string& name) {
                const auto found = arguments.find(name);
                return found == arguments.end() ? std::string() : found->second;
            };
            const std::string key =
                item.kind == script::Item::Kind::Command ? script::CommandRegistry::Key(item.command) : "";
            if (key != "choice") {
                // Has to run before the skip below: an item that is no command has an empty key
                // and also ends a choice.
                closeChoice(item.line);
            }
            if (item.kind != script::Item::Kind::Command) {
                continue;
            }
            if (key == "set") {
                // Picks up each quoted assignment in the line: G_AnswerId = "A1" stores A1 under
                // G_AnswerId. Numbers and other unquoted values don't match and leave the map
                // unchanged.
                for (std::sregex_iterator match(item.source.begin(), item.source.end(), textAssignment), end;
                     match != end; ++match) {
                    texts[(*match)[1]] = (*match)[2];
                }
            } else if (key == "goto") {
                Jump(engine, at, argument(""));
            } else if (key == "choice") {
                // Only the first command of a run resets the state, so answers that follow add to
                // the same choice and keep its first line.
                if (!choiceOpen) {
                    choiceOpen = true;
                    choiceHasPlainAnswer = false;
                    choiceLine = item.line;
                }
                if (!argument("goto").empty()) {
                    Jump(engine, at, argument("goto"));
                }
                const std::string button = argument("button");
                // An answer without a button of its own names nothing to look up, so only a given
                // name is tested.
                if (!button.empty() && !IsStageTemplate(button)) {
                    Fault(at, "no answer button \"{}\"", button);
                }
                if (!argument("panel").empty() && !IsStageTemplate(argument("panel"))) {
                    Fault(at, "no answer panel \"{}\"", argument("panel"));
                }
                if (button == "PaidAnswerButton") {
                    // Looking up a name that was never set adds an empty text, which the next test
                    // takes as unset. The paid answer is thus the one last assigned above this
                    // line.
                    const std::string answer = texts["G_AnswerId"];
                    if (answer.empty()) {
                        Fault(at, "a paid answer without \"G_AnswerId\" set before it");
                    } else if (!_config.paidAnswers.Contains(answer)) {
                        Fault(at, "no paid answer \"{}\"", answer);
                    }
                }
                // One answer with neither a button nor a condition is enough for the whole choice.
                // Two answers that both use PaidAnswerButton leave the flag false, and closeChoice
                // reports the choice.
                if (button.empty() && !item.condition) {
                    choiceHasPlainAnswer = true;
                }
            } else if (key == "bgm") {
                if (!stage.music.contains(argument(""))) {
                    Fault(at, "no music \"{}\"", argument(""));
                }
            } else if (key == "sfx") {
                if (!stage.sounds.contains(argument(""))) {
                    Fault(at, "no sound \"{}\"", argument(""));
                }
            } else if (key == "printer") {
                if (!Printers.contains(argument(""))) {
                    Fault(at, "no printer \"{}\"", argument(""));
                }
            } else if (key == "showUI" || key == "hideUI") {
                const std::string window = argument("");
                if (!Windows.contains(window)) {
                    // An unknown window ends the chain here. The labels are demanded only by
                    // showUI, so hiding a window needs none.
                    Fault(at, "no window \"{}\"", window);
                } else if (key == "showUI" && window == "EpisodeEndWindow" && !script.FindLabel("endscene")) {
                    Fault(at, "the end window needs the label endscene in this script");
                } else if (key == "showUI" && window == "CustomizationUI") {
                    if (!script.FindLabel("customizationEnd")) {
                        Fault(at, "the dressing room needs the label customizationEnd in this script");
                    }
                    // Reads the character last set above this line, by the same script order as
                    // the paid answers. An unset name finds no character and is reported like one
                    // that isn't playable.
                    const auto* character = _config.characters.TryGet(texts["G_CustomizationCharacter"]);
                    if (character == nullptr || !character->playableCharacter) {
                        Fault(at, "the dressing room needs \"G_CustomizationCharacter\" set to a heroine");
                    }
                }
            } else if (key == "input") {
                if (!argument("value").empty()) {
                    Term(fmt::format("[{}] script \"{}\", line {}", locale, script.Name(), item.line),
                         argument("value"));
                }
            } else if (key == "changePersonality" || key == "getPersonality") {
                Personality(at, argument("characterId"), argument("personalityId"));
            } else if (key == "personalitiesComparison") {
                Personality(at, argument("CharacterId"), argument("Personality1Id"));
                Personality(at, argument("CharacterId"), argument("Personality2Id"));
                // Both ways out are checked, since which one is taken depends on the player's
                // earlier answers.
                Jump(engine, at, argument("Path1Link"));
                Jump(engine, at, argument("Path2Link"));
            } else if (key == "changeReputation" || key == "getReputation" || key == "reputationComparison") {
                if (argument("MainCharacterId") != filter) {
                    Fault(at, "reputation in this story is kept for \"{}\", not \"{}\"", filter,
                          argument("MainCharacterId"));
                }
                // The three commands name their characters differently, so each name is tried and
                // only those present are checked. Values with variables aren't in the map and are
                // passed over too.
                for (const char* name : {"CharacterId", "FirstCharacterId", "SecondCharacterId"}) {
                    if (arguments.contains(name)) {
                        Character(at, argument(name));
                    }
                }
                if (key == "reputationComparison") {
                    Jump(engine, at, argument("Path1Link"));
                    Jump(engine, at, argument("Path2Link"));
                }
            } else if (key == "changeSkin") {
                const auto* skin = _config.skins.TryGet(argument("skinId"));
                // The skin must exist and also belong to the character named in the command; a
                // skin of another character counts as wrong.
                if (skin == nullptr || skin->characterId != argument("characterId")) {
                    Fault(at, "no skin \"{}\" of {}", argument("skinId"), argument("characterId"));
                }
            } else if (key == "checkDecision" || key == "keyDecision") {
                const std::string decision = argument("decisionId");
                if (!_config.keyDecisions.Contains(decision)) {
                    // Making a decision requires that this episode lists it. checkDecision stops
                    // at the catalogue test, so a script may ask about a decision of another
                    // episode.
                    Fault(at, "no key decision \"{}\"", decision);
                } else if (key == "keyDecision" && std::find(episode.keyDecisions.begin(), episode.keyDecisions.end(),
                                                             decision) == episode.keyDecisions.end()) {
                    Fault(at, "the key decision \"{}\" is not one of episode {}", decision, episode.episodeId);
                }
            } else if (key == "showHint") {
                if (!_config.hints.Contains(argument("id"))) {
                    Fault(at, "no hint \"{}\"", argument("id"));
                }
            } else if (key == "showNotification") {
                Term(fmt::format("[{}] script \"{}\", line {}", locale, script.Name(), item.line), argument("textKey"));
            }
        }
        // A script may end on a choice, with no later item to close it. The argument has no
        // effect, as the report uses the line where the choice began.
        closeChoice(0);
    }

    std::string _dir;
    std::vector<std::string> _problems;
    // Null until LoadTerms succeeds; the same holds for _manifest and LoadManifest. Run stops
    // before any use if either fails.
    std::unique_ptr<Terms> _english;
    std::vector<std::string> _languages;
    std::unique_ptr<assets::ContentManifest> _manifest;
    MetaConfig _config;
    json _rawCatalogue;
};

} // namespace

std::optional<std::string> ManifestScripts::Find(std::string_view name, std::string_view locale) {
    // Builds the same addresses that CheckStory looks for: School_E1_Part1 in es is
    // es/School_E1_Part1, and without a locale the bare name.
    const std::string address = locale.empty() ? std::string(name) : fmt::format("{}/{}", locale, name);
    const assets::ManifestEntry* entry = _manifest.Find(address);
    // The file is tested here because ReadFile gives an empty text for one that doesn't exist,
    // which would pass for an empty script instead of a script not found.
    if (entry == nullptr || !QFileInfo::exists(_manifest.FilePath(*entry))) {
        return std::nullopt;
    }
    return ReadFile(_manifest.FilePath(*entry).toStdString());
}

// Gives the path as the manifest writes it, or an empty string for an address it doesn't list.
// Unlike Find, it doesn't test whether the file exists.
std::string ManifestScripts::FileOf(std::string_view name, std::string_view locale) {
    const assets::ManifestEntry* entry =
        _manifest.Find(locale.empty() ? std::string(name) : fmt::format("{}/{}", locale, name));
    return entry == nullptr ? std::string() : entry->file;
}

std::vector<std::string> ContentCheck::Run(const std::string& contentDir) {
    return Checker(contentDir).Run();
}

namespace {
std::string folderUnderTest;
} // namespace

// A folder set by SetFolderUnderTest wins over the environment. With neither, the result is an
// empty string, so a caller can tell that no folder is known.
std::string ContentCheck::FolderUnderTest() {
    if (!folderUnderTest.empty()) {
        return folderUnderTest;
    }
    const char* source = std::getenv("MATINEE_SOURCE_DIR");
    return source == nullptr ? std::string() : std::string(source) + "/content";
}

// Holds for the whole process until it is set again; an empty string brings back the folder from
// the environment.
void ContentCheck::SetFolderUnderTest(std::string folder) {
    folderUnderTest = std::move(folder);
}

} // namespace content
