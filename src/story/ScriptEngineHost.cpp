/*
 * Brings up the script engine in a fixed chain: templates, then the stage file, then the stage
 * that draws on both, then the engine that runs on that stage, and last the actors and commands
 * the engine gets before it starts. Stage and engine point at each other, so StartEngine joins
 * them and DestroyEngine parts them before either is freed. DestroyEngine also opens each start
 * and runs in the destructor, so the host holds at most one engine. The same object can serve as
 * the engine's script source, answering by address from the content manifest.
 */
#include "story/ScriptEngineHost.h"

#include "base/Container.h"
#include "base/Log.h"
#include "core/session/IGameSessionService.h"
#include "monetization/ads/AudioPause.h"
#include "platform/assets/AssetSystem.h"
#include "platform/assets/ContentManifest.h"
#include "platform/assets/Template.h"
#include "platform/localization/LocalizationManager.h"
#include "platform/script/Engine.h"
#include "rules/catalogue/ITermTranslator.h"
#include "rules/server/IServer.h"
#include "story/commands/StoryCommands.h"
#include "story/stage/QuickStage.h"
#include "story/stage/StageAudio.h"
#include "story/stage/StageCheck.h"
#include "story/stage/StageFile.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <stdexcept>

namespace story {

namespace {

/// A story can be told in every language of the game; a script without a translation plays as it was written.
std::vector<std::string> StoryLocales(base::Container& container) {
    // The source locale heads the list and a code already present is not added again: with source
    // "en" and languages en, fr, the result is en, fr. Without a LocalizationManager the source
    // locale stands alone.
    std::vector<std::string> locales{script::EngineOptions{}.sourceLocale};
    if (auto terms = container.TryResolve<localization::LocalizationManager>()) {
        for (const auto& language : terms->Languages()) {
            std::string code = language.code.toStdString();
            if (std::find(locales.begin(), locales.end(), code) == locales.end()) {
                locales.push_back(std::move(code));
            }
        }
    }
    return locales;
}

} // namespace

// Nothing loads until StartEngine. The container, scene, canvas, asset system and a given
// `scripts` are held by reference or bare pointer, so they must outlive the host.
ScriptEngineHost::ScriptEngineHost(base::Container& container, scene::Scene& scene, scene::Canvas& canvas,
                                   assets::AssetSystem& assets, std::filesystem::path saveFolder,
                                   script::IScriptSource* scripts, std::vector<std::string> windows)
    : _container(container), _scene(scene), _canvas(canvas), _assets(assets), _saveFolder(std::move(saveFolder)),
      _scripts(scripts), _windows(std::move(windows)) {}

ScriptEngineHost::~ScriptEngineHost() {
    DestroyEngine();
}

base::Task<> ScriptEngineHost::StartEngine() {
    // Also clears what a start that threw halfway left behind, since its load operations stay in
    // the members until the next teardown.
    DestroyEngine();
    _templates = _assets.LoadByLabel(StageLabel);
    co_await _templates->WhenDone();
    if (_templates->Failed()) {
        throw std::runtime_error("the story's templates cannot be loaded: " + _templates->Error());
    }
    // Has to follow the label's load: only windows that FindTemplate does not find there are
    // loaded one by one.
    co_await LoadWindowTemplates();
    std::shared_ptr<const StageFile> stageFile = ReadStageFile();
    // The stage looks templates up through this host, so the host and its load operations must
    // stay in place as long as the stage does.
    _stage = std::make_unique<QuickStage>(
        _scene, _canvas, _container, [this](std::string_view address) { return FindTemplate(address); },
        MakeAudio(*stageFile), _assets, stageFile);

    script::EngineOptions options;
    options.stage = _stage.get();
    // Without a source of its own the engine calls back into Find and FileOf below.
    options.scripts = _scripts != nullptr ? _scripts : this;
    options.saveFolder = _saveFolder;
    options.windows = _windows;
    options.locales = StoryLocales(_container);
    // A script that names what the stage lacks plays on, but its author hears of each line.
    options.inspector = StageCheck(stageFile);
    _engine = std::make_unique<script::Engine>(options);
    // Actors, commands and the stage's link to the engine are all set before Start, so that they
    // are in place when the engine begins to run.
    ConfigureCharacters(*stageFile);
    StoryCommands::Register(*_engine);
    _stage->SetEngine(_engine.get());
    co_await _engine->Start();
    // The stage's own placement waits for its first frame, and the story's first script starts before that.
    _stage->SetStartPositions();
}

std::unique_ptr<StageAudio> ScriptEngineHost::MakeAudio(const StageFile& stageFile) {
    // The story's stage file names its music and sounds; the game's pause (an ad over it) holds them too.
    auto audio = std::make_unique<StageAudio>(StageAudio::FromContent(_assets.Manifest(), stageFile));
    // Takes over the present state as well as later changes, so audio made while the game is
    // already paused starts out held. Without a pause service it is left as made.
    if (auto pause = _container.TryResolve<monetization::AudioPause>()) {
        audio->SetGamePaused(pause->IsPaused());
        pause->Changed.Connect(*audio, [player = audio.get()](bool paused) { player->SetGamePaused(paused); });
    }
    return audio;
}

// Searches the label's load first, then the window loads in order; null when none has the address.
// The result is borrowed from the load operation that holds the asset.
assets::Template* ScriptEngineHost::FindTemplate(std::string_view address) const {
    auto findIn = [address](const assets::LoadOperation& operation) -> assets::Template* {
        for (const auto& asset : operation.Assets()) {
            if (asset->Address() == address) {
                // The first asset with the address settles this operation: if it is not a Template
                // the cast gives null, and the search moves on to the next operation.
                return dynamic_cast<assets::Template*>(asset.get());
            }
        }
        return nullptr;
    };
    if (auto* found = _templates ? findIn(*_templates) : nullptr) {
        return found;
    }
    for (const auto& window : _windowTemplates) {
        if (auto* found = findIn(window)) {
            return found;
        }
    }
    return nullptr;
}

base::Task<> ScriptEngineHost::LoadWindowTemplates() {
    // A window of other screens (the dressing room) need not carry the story's label.
    for (const auto& window : _windows) {
        // With windows A and B, where A came with the label and B is only in the manifest, one
        // load starts, for B. A name the manifest lacks is passed over here without an error.
        if (FindTemplate(window) == nullptr && _assets.Manifest().Find(window) != nullptr) {
            _windowTemplates.push_back(_assets.Load(window, assets::AssetKind::Template));
        }
    }
    // Waiting begins only after every load has been started, so they can overlap. The first
    // failure found, in list order, ends the start of the engine.
    for (auto& operation : _windowTemplates) {
        co_await operation.WhenDone();
        if (operation.Failed()) {
            throw std::runtime_error("the story's window cannot be loaded: " + operation.Error());
        }
    }
}

// Every path returns an object, never null, so StartEngine can dereference the result unchecked.
std::shared_ptr<const StageFile> ScriptEngineHost::ReadStageFile() const {
    auto session = _container.TryResolve<core::IGameSessionService>();
    if (!session || session->ActiveStoryId().empty()) {
        return std::make_shared<StageFile>();
    }
    // For a story with the id "rose" the address is "rose_Stage".
    const std::string address = session->ActiveStoryId() + StageFileSuffix;
    const assets::ContentManifest& manifest = _assets.Manifest();
    const assets::ManifestEntry* entry = manifest.Find(address);
    if (entry == nullptr) {
        base::log::Warning("the story {} has no stage file \"{}\"", session->ActiveStoryId(), address);
        return std::make_shared<StageFile>();
    }
    QFile file(manifest.FilePath(*entry));
    if (!file.open(QIODevice::ReadOnly)) {
        base::log::Error("{}: cannot be read: {}", entry->file, file.errorString().toStdString());
        return std::make_shared<StageFile>();
    }
    const QByteArray text = file.readAll();
    auto stageFile =
        std::make_shared<StageFile>(StageFile::Read(std::string_view(text.data(), text.size()), entry->file));
    // Problems in the text do not reject the file: they are logged and whatever was read from it
    // is still used.
    for (const std::string& problem : stageFile->Problems()) {
        base::log::Error("{}", problem);
    }
    return stageFile;
}

void ScriptEngineHost::ConfigureCharacters(const StageFile& stageFile) {
    auto server = _container.Resolve<rules::IServer>();
    auto terms = _container.Resolve<rules::ITermTranslator>();
    // Without a catalogue this pass is skipped and the stage file's actors are still configured. A
    // character whose name has no translation shows its id.
    if (server->Config() != nullptr) {
        for (const auto& [id, character] : server->Config()->characters) {
            script::ActorConfig config;
            config.displayName = terms->Translate(character.actorName).value_or(id);
            _engine->Characters().Configure(id, config);
        }
    }
    for (const auto& [id, character] : stageFile.characters) {
        // Starts from the existing configuration, so the catalogue's name survives where the stage
        // file gives none. With "Anna" from the catalogue, "{name}" becomes the display name with
        // "Anna" as fallback, "Mother" becomes its translation or stays "Mother", and an empty
        // name leaves "Anna".
        script::ActorConfig config = _engine->Characters().ConfigOf(id);
        config.implementation = character.implementation;
        config.resource = character.resource;
        config.bakedLookDirection = character.look;
        if (character.displayName.find('{') != std::string::npos) {
            // Filled in from the variables as each line prints; until the heroine has a name, the catalogue's.
            config.fallbackName = config.displayName;
            config.displayName = character.displayName;
        } else if (!character.displayName.empty()) {
            config.displayName = terms->Translate(character.displayName).value_or(character.displayName);
        }
        _engine->Characters().Configure(id, std::move(config));
    }
    for (const auto& [id, background] : stageFile.backgrounds) {
        script::ActorConfig config;
        config.implementation = background.implementation;
        config.resource = background.resource;
        _engine->Backgrounds().Configure(id, std::move(config));
    }
}

// Can be called at any stage of a start, or twice, as each part is checked or may be empty. The
// engine goes before the stage because it was given a bare pointer to it, and the templates go
// last because the stage finds its templates in them.
void ScriptEngineHost::DestroyEngine() {
    if (_stage) {
        _stage->SetEngine(nullptr);
    }
    _engine.reset();
    _stage.reset();
    if (_templates) {
        _templates->Abandon();
        _templates.reset();
    }
    for (auto& window : _windowTemplates) {
        window.Abandon();
    }
    _windowTemplates.clear();
}

// Gives the file named in the manifest, or an empty string when the address is unknown. Unlike
// Find, it looks neither at the kind of asset nor at the disk.
std::string ScriptEngineHost::FileOf(std::string_view name, std::string_view locale) {
    const std::string address = locale.empty() ? std::string(name) : std::string(locale) + "/" + std::string(name);
    const assets::ManifestEntry* entry = _assets.Manifest().Find(address);
    return entry == nullptr ? std::string() : entry->file;
}

// The name "Intro" is looked up as "Intro" without a locale and as "fr/Intro" for "fr". A
// translation that is not there gives nullopt and does not fall back to the source text here; an
// empty file gives an empty string, which counts as found.
std::optional<std::string> ScriptEngineHost::Find(std::string_view name, std::string_view locale) {
    const std::string address = locale.empty() ? std::string(name) : std::string(locale) + "/" + std::string(name);
    const assets::ContentManifest& manifest = _assets.Manifest();
    const assets::ManifestEntry* entry = manifest.Find(address);
    if (entry == nullptr || entry->kind != assets::AssetKind::Text) {
        return std::nullopt;
    }
    // Only a file that exists is tested for its place; a missing one goes on to the open below,
    // which fails and gives nullopt without a log entry.
    if (QFileInfo::exists(manifest.FilePath(*entry)) && !manifest.LiesInside(manifest.FilePath(*entry))) {
        base::log::Error("the script \"{}\": its file {} lies outside the content folder", address, entry->file);
        return std::nullopt;
    }
    QFile file(manifest.FilePath(*entry));
    if (!file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    return file.readAll().toStdString();
}

} // namespace story
