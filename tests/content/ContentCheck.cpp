#include "ContentCheck.h"

#include "base/Task.h"
#include "platform/assets/ContentManifest.h"
#include "platform/script/CommandRegistry.h"
#include "platform/script/Engine.h"
#include "platform/script/IScriptSource.h"
#include "platform/script/Script.h"
#include "platform/script/ScriptError.h"
#include "platform/script/testing/TranscriptStage.h"
#include "platform/skeleton/AnimatedSkeleton.h"
#include "platform/skeleton/SkeletonReader.h"
#include "rules/catalogue/ITermTranslator.h"
#include "rules/catalogue/ITextAssetSource.h"
#include "rules/catalogue/MetaConfigCreator.h"
#include "story/commands/StoryCommands.h"

#include <QFileInfo>
#include <algorithm>
#include <filesystem>
#include <fmt/format.h>
#include <fstream>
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

std::string ReadFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

/// The terms of one language, as the catalogue loader asks for them.
class Terms final : public rules::ITermTranslator {
public:
    explicit Terms(json texts) : _texts(std::move(texts)) {}
    std::optional<std::string> Translate(std::string_view term) const override {
        const auto found = _texts.find(std::string(term));
        if (found == _texts.end() || !found->is_string() || found->get<std::string>().empty()) {
            return std::nullopt;
        }
        return found->get<std::string>();
    }
    bool Has(const std::string& term) const { return Translate(term).has_value(); }

private:
    json _texts;
};

class NoTextAssets final : public rules::ITextAssetSource {
public:
    base::Task<std::string> LoadTextAsync(std::string) override { co_return std::string(); }
};

/// Script texts by address: "School_E1_Part1" and its translations "es/School_E1_Part1".
class ManifestScripts final : public script::IScriptSource {
public:
    explicit ManifestScripts(const assets::ContentManifest& manifest) : _manifest(manifest) {}
    std::optional<std::string> Find(std::string_view name, std::string_view locale) override {
        const std::string address = locale.empty() ? std::string(name) : fmt::format("{}/{}", locale, name);
        const assets::ManifestEntry* entry = _manifest.Find(address);
        if (entry == nullptr || !QFileInfo::exists(_manifest.FilePath(*entry))) {
            return std::nullopt;
        }
        return ReadFile(_manifest.FilePath(*entry).toStdString());
    }

private:
    const assets::ContentManifest& _manifest;
};

// What the game's screens and commands name; story content provides the rest.
const std::set<std::string> Windows = {"EpisodeEndWindow", "CustomizationUI"};
const std::set<std::string> Printers = {"Dialogue", "HelpWindow"};
const std::map<std::string, std::string> ReputationFilters = {
    {"StorySchool", "School_KQ"}, {"StoryMovie", "Movie_KQ"}, {"StoryMusic", "MusicKQ"}};

struct Actor {
    std::string implementation;
    std::string characterId;
    std::shared_ptr<const skeleton::SkeletonData> figure;
};

struct Stage {
    std::map<std::string, std::string> emotions;
    std::map<std::string, Actor> characters;
    std::set<std::string> backgrounds;
    std::set<std::string> music;
    std::set<std::string> sounds;
};

class Checker {
public:
    explicit Checker(std::string dir) : _dir(std::move(dir)) {}

    std::vector<std::string> Run() {
        if (!LoadTerms() || !LoadManifest() || !LoadCatalogue()) {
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
    template <typename... Args> void Problem(fmt::format_string<Args...> format, Args&&... args) {
        _problems.push_back(fmt::format(format, std::forward<Args>(args)...));
    }

    bool LoadTerms() {
        try {
            _english = std::make_unique<Terms>(json::parse(ReadFile(_dir + "/terms/en.json")));
            const json languages = json::parse(ReadFile(_dir + "/terms/languages.json"));
            for (const auto& language : languages.at("languages")) {
                const std::string code = language["code"].get<std::string>();
                if (code != "en") {
                    _languages.push_back(code);
                }
            }
            return true;
        } catch (const std::exception& error) {
            Problem("terms: {}", error.what());
            return false;
        }
    }

    bool LoadManifest() {
        try {
            _manifest =
                std::make_unique<assets::ContentManifest>(assets::ContentManifest::Load(QString::fromStdString(_dir)));
        } catch (const assets::ManifestError& error) {
            Problem("manifest: {}", error.what());
            return false;
        }
        for (const auto& entry : _manifest->Entries()) {
            if (!QFileInfo::exists(_manifest->FilePath(entry))) {
                Problem("manifest: \"{}\" names the missing file {}", entry.address, entry.file);
            }
        }
        return true;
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
            _config = rules::MetaConfigCreator(noAssets, *_english).Convert(text);
            _rawCatalogue = json::parse(text);
            return true;
        } catch (const std::exception& error) {
            Problem("MetaConfig.json: {}", error.what());
            return false;
        }
    }

    void Term(const std::string& where, const std::string& term) {
        if (!_english->Has(term)) {
            Problem("{}: no English text for the term \"{}\"", where, term);
        }
    }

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
            for (const auto& record : _rawCatalogue[array]) {
                for (const auto& field : fields) {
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
            std::stringstream pictures(_english->Translate(gallery).value_or(""));
            for (std::string picture; std::getline(pictures, picture, ',');) {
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
            if (!skin.image.empty()) {
                Address(fmt::format("skin {}", id), skin.image);
            }
        }
    }

    std::shared_ptr<const skeleton::SkeletonData> LoadSkeleton(const std::string& where, const std::string& path) {
        try {
            auto data = skeleton::SkeletonReader::ReadFile(path);
            const auto folder = std::filesystem::path(path).parent_path();
            for (const auto& image : data->images) {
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
        if (!std::filesystem::is_directory(rig)) {
            return;
        }
        for (const auto& file : std::filesystem::directory_iterator(rig)) {
            if (file.path().extension() == ".json") {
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
        static const std::regex sourceLine(R"(source:\s*(?:Qt\.resolvedUrl\()?\"([^\"]+)\")");
        const std::string text = ReadFile(path);
        std::smatch match;
        if (!std::regex_search(text, match, sourceLine)) {
            Problem("{}: the template {} draws nothing", where, entry->file);
            return std::nullopt;
        }
        const auto file = std::filesystem::path(path).parent_path() / match[1].str();
        if (!std::filesystem::is_regular_file(file)) {
            Problem("{}: the template {} draws the missing file {}", where, entry->file, match[1].str());
            return std::nullopt;
        }
        return file.lexically_normal().string();
    }

    std::optional<Stage> LoadStage(const protomodel::story::StoryConfig& story) {
        const std::string address = story.storyId + "_Stage";
        const auto* entry = _manifest->Find(address);
        if (entry == nullptr) {
            Problem("story {}: no stage at the address \"{}\"", story.storyId, address);
            return std::nullopt;
        }
        json data;
        try {
            data = json::parse(ReadFile(_manifest->FilePath(*entry).toStdString()));
        } catch (const std::exception& error) {
            Problem("{}: {}", entry->file, error.what());
            return std::nullopt;
        }
        Stage stage;
        const auto section = [&data](const char* name) { return data.contains(name) ? data[name] : json::object(); };
        const json emotions = section("emotions");
        const json characters = section("characters");
        const json backgrounds = section("backgrounds");
        for (const auto& [name, layer] : emotions.items()) {
            stage.emotions[name] = layer.get<std::string>();
        }
        for (const auto& [id, actor] : characters.items()) {
            const std::string where = fmt::format("{} character {}", entry->file, id);
            Actor made{actor.value("implementation", "Generic"), actor.value("characterId", ""), nullptr};
            if (made.implementation != "Generic" && made.implementation != "SpineCharacter") {
                Problem("{}: no actor kind \"{}\"", where, made.implementation);
            }
            const std::string name = actor.value("displayName", "");
            if (name.find("{G_PlayerName}") == std::string::npos) {
                Term(where, name);
            }
            if (!made.characterId.empty() && !_config.characters.Contains(made.characterId)) {
                Problem("{}: no catalogue character \"{}\"", where, made.characterId);
            }
            if (const auto figure = TemplateSource(where, actor.value("resource", id))) {
                made.figure = LoadSkeleton(where, *figure);
            }
            if (made.figure) {
                skeleton::AnimatedSkeleton animated(made.figure);
                for (const auto& [emotion, layer] : stage.emotions) {
                    if (animated.Layers().FindLayer(layer) < 0) {
                        Problem("{}: the emotion {} names the missing layer \"{}\"", where, emotion, layer);
                    }
                }
                for (const auto& [skinId, skin] : _config.skins) {
                    if (skin.characterId == made.characterId && made.figure->FindSkin(skin.spineSkin) == nullptr) {
                        Problem("{}: the skin {} names the missing skeleton skin \"{}\"", where, skinId,
                                skin.spineSkin);
                    }
                }
            }
            stage.characters[id] = std::move(made);
        }
        for (const auto& [id, background] : backgrounds.items()) {
            const std::string where = fmt::format("{} background {}", entry->file, id);
            const std::string kind = background.value("implementation", "Generic");
            const std::string resource = background.value("resource", id);
            if (kind != "Generic" && kind != "SpineBackground") {
                Problem("{}: no background kind \"{}\"", where, kind);
            }
            const auto drawn = TemplateSource(where, resource);
            if (drawn && kind == "SpineBackground") {
                LoadSkeleton(where, *drawn);
            }
            stage.backgrounds.insert(id);
        }
        for (const auto& [key, target] : {std::pair{"music", &stage.music}, std::pair{"sounds", &stage.sounds}}) {
            const json listed = section(key);
            for (const auto& [id, resource] : listed.items()) {
                Address(fmt::format("{} {} {}", entry->file, key, id), resource.get<std::string>());
                target->insert(id);
            }
        }
        return stage;
    }

    void CheckStory(const protomodel::story::StoryConfig& story) {
        const auto stage = LoadStage(story);
        if (!stage) {
            return;
        }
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
            if (episode->episodeNumber != static_cast<std::int32_t>(index + 1)) {
                Problem("episode {}: number {} in place {}", episodeId, episode->episodeNumber, index + 1);
            }
            Address(fmt::format("episode {}", episodeId), episode->previewImage);
            if (index == 0 && (episode->scriptNames.empty() || episode->scriptNames[0] != story.scriptId)) {
                Problem("story {}: its first script {} does not start its first episode", story.storyId,
                        story.scriptId);
            }
            for (std::size_t part = 0; part < episode->scriptNames.size(); ++part) {
                const std::string& name = episode->scriptNames[part];
                const std::string label = part == 0 ? episodeId + "Init" : episodeId;
                CheckLabel(name, label);
                for (const auto& language : _languages) {
                    if (_manifest->Find(language + "/" + name) != nullptr) {
                        CheckLabel(language + "/" + name, label);
                    }
                }
                for (const auto& locale : options.locales) {
                    engine.Localization().SelectLocale(locale).Result();
                    if (locale != "en" && _manifest->Find(locale + "/" + name) == nullptr) {
                        continue;
                    }
                    const auto script = Load(engine, name, locale);
                    if (script) {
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
        if (std::find(entry->labels.begin(), entry->labels.end(), label) == entry->labels.end()) {
            Problem("manifest: the script \"{}\" lacks the label \"{}\"", address, label);
        }
    }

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

    struct Place {
        std::string locale;
        const script::Script& script;
        int line;
    };

    template <typename... Args> void Fault(const Place& at, fmt::format_string<Args...> format, Args&&... args) {
        Problem("[{}] script \"{}\", line {}: {}", at.locale, at.script.Name(), at.line,
                fmt::format(format, std::forward<Args>(args)...));
    }

    void Jump(script::Engine& engine, const Place& at, const std::string& text) {
        const auto target = script::JumpTarget::Parse(text);
        if (!target) {
            Fault(at, "\"{}\" is no jump target", text);
            return;
        }
        const script::Script* script = &at.script;
        std::shared_ptr<const script::Script> other;
        if (!target->script.empty() && target->script != at.script.Name()) {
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
        if (!target->label.empty() && !script->FindLabel(target->label)) {
            Fault(at, "the jump to \"{}\" leads to no label", text);
        }
    }

    void ActorWithEmotion(const Place& at, const Stage& stage, const std::string& text) {
        const auto dot = text.find('.');
        const std::string actor = text.substr(0, dot);
        if (!stage.characters.contains(actor)) {
            Fault(at, "no character \"{}\" on the stage", actor);
        }
        if (dot != std::string::npos && !stage.emotions.contains(text.substr(dot + 1))) {
            Fault(at, "no emotion \"{}\"", text.substr(dot + 1));
        }
    }

    void Personality(const Place& at, const std::string& character, const std::string& personality) {
        const auto* record = _config.characters.TryGet(character);
        if (record == nullptr) {
            Fault(at, "no catalogue character \"{}\"", character);
            return;
        }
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
                     const Stage& stage) {
        static const std::regex textAssignment(R"((\w+)\s*=\s*\"([^\"]*)\")");
        const auto filter =
            ReputationFilters.contains(story.storyId) ? ReputationFilters.at(story.storyId) : story.mainCharacterId;
        std::map<std::string, std::string> texts; // text variables set so far, in script order
        bool choiceOpen = false;
        bool choiceHasPlainAnswer = false;
        int choiceLine = 0;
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
                closeChoice(item.line);
            }
            if (item.kind == script::Item::Kind::Print) {
                if (!item.speaker.empty()) {
                    ActorWithEmotion(at, stage,
                                     item.appearance.empty() ? item.speaker : item.speaker + "." + item.appearance);
                }
                continue;
            }
            if (item.kind != script::Item::Kind::Command) {
                continue;
            }
            if (key == "set") {
                for (std::sregex_iterator match(item.source.begin(), item.source.end(), textAssignment), end;
                     match != end; ++match) {
                    texts[(*match)[1]] = (*match)[2];
                }
            } else if (key == "goto") {
                Jump(engine, at, argument(""));
            } else if (key == "choice") {
                if (!choiceOpen) {
                    choiceOpen = true;
                    choiceHasPlainAnswer = false;
                    choiceLine = item.line;
                }
                if (!argument("goto").empty()) {
                    Jump(engine, at, argument("goto"));
                }
                const std::string button = argument("button");
                if (!button.empty() && !IsStageTemplate(button)) {
                    Fault(at, "no answer button \"{}\"", button);
                }
                if (!argument("panel").empty() && !IsStageTemplate(argument("panel"))) {
                    Fault(at, "no answer panel \"{}\"", argument("panel"));
                }
                if (button == "PaidAnswerButton") {
                    const std::string answer = texts["G_AnswerId"];
                    if (answer.empty()) {
                        Fault(at, "a paid answer without \"G_AnswerId\" set before it");
                    } else if (!_config.paidAnswers.Contains(answer)) {
                        Fault(at, "no paid answer \"{}\"", answer);
                    }
                }
                if (button.empty() && !item.condition) {
                    choiceHasPlainAnswer = true;
                }
            } else if (key == "back") {
                if (!stage.backgrounds.contains(argument(""))) {
                    Fault(at, "no background \"{}\" on the stage", argument(""));
                }
            } else if (key == "char" || key == "show" || key == "hide") {
                ActorWithEmotion(at, stage, argument(""));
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
                    Fault(at, "no window \"{}\"", window);
                } else if (key == "showUI" && window == "EpisodeEndWindow" && !script.FindLabel("endscene")) {
                    Fault(at, "the end window needs the label endscene in this script");
                } else if (key == "showUI" && window == "CustomizationUI") {
                    if (!script.FindLabel("customizationEnd")) {
                        Fault(at, "the dressing room needs the label customizationEnd in this script");
                    }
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
                Jump(engine, at, argument("Path1Link"));
                Jump(engine, at, argument("Path2Link"));
            } else if (key == "changeReputation" || key == "getReputation" || key == "reputationComparison") {
                if (argument("MainCharacterId") != filter) {
                    Fault(at, "reputation in this story is kept for \"{}\", not \"{}\"", filter,
                          argument("MainCharacterId"));
                }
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
                if (skin == nullptr || skin->characterId != argument("characterId")) {
                    Fault(at, "no skin \"{}\" of {}", argument("skinId"), argument("characterId"));
                }
            } else if (key == "checkDecision" || key == "keyDecision") {
                const std::string decision = argument("decisionId");
                if (!_config.keyDecisions.Contains(decision)) {
                    Fault(at, "no key decision \"{}\"", decision);
                } else if (key == "keyDecision" && std::find(episode.keyDecisions.begin(), episode.keyDecisions.end(),
                                                             decision) == episode.keyDecisions.end()) {
                    Fault(at, "the key decision \"{}\" is not one of episode {}", decision, episode.episodeId);
                }
            } else if (key == "showChar" || key == "hideChar") {
                ActorWithEmotion(at, stage, argument("Id"));
            } else if (key == "showHint") {
                if (!_config.hints.Contains(argument("id"))) {
                    Fault(at, "no hint \"{}\"", argument("id"));
                }
            } else if (key == "showNotification") {
                Term(fmt::format("[{}] script \"{}\", line {}", locale, script.Name(), item.line), argument("textKey"));
            }
        }
        closeChoice(0);
    }

    std::string _dir;
    std::vector<std::string> _problems;
    std::unique_ptr<Terms> _english;
    std::vector<std::string> _languages;
    std::unique_ptr<assets::ContentManifest> _manifest;
    MetaConfig _config;
    json _rawCatalogue;
};

} // namespace

std::vector<std::string> ContentCheck::Run(const std::string& contentDir) {
    return Checker(contentDir).Run();
}

} // namespace content
