#include "story/ScriptEngineHost.h"

#include "base/Container.h"
#include "core/session/IGameSessionService.h"
#include "monetization/ads/AudioPause.h"
#include "platform/assets/AssetSystem.h"
#include "platform/assets/ContentManifest.h"
#include "platform/assets/Template.h"
#include "platform/script/Engine.h"
#include "rules/catalogue/ITermTranslator.h"
#include "rules/server/IServer.h"
#include "story/commands/StoryCommands.h"
#include "story/stage/QuickStage.h"
#include "story/stage/StageAudio.h"

#include <QFile>
#include <stdexcept>

namespace story {

ScriptEngineHost::ScriptEngineHost(base::Container& container, scene::Scene& scene, scene::Canvas& canvas,
                                   assets::AssetSystem& assets, std::filesystem::path saveFolder,
                                   script::IScriptSource* scripts, std::vector<std::string> windows)
    : _container(container), _scene(scene), _canvas(canvas), _assets(assets), _saveFolder(std::move(saveFolder)),
      _scripts(scripts), _windows(std::move(windows)) {}

ScriptEngineHost::~ScriptEngineHost() {
    DestroyEngine();
}

base::Task<> ScriptEngineHost::StartEngine() {
    DestroyEngine();
    _templates = _assets.LoadByLabel(StageLabel);
    co_await _templates->WhenDone();
    if (_templates->Failed()) {
        throw std::runtime_error("the story's templates cannot be loaded: " + _templates->Error());
    }
    _stage = std::make_unique<QuickStage>(
        _scene, _canvas, _container,
        [this](std::string_view address) {
            for (const auto& asset : _templates->Assets()) {
                if (asset->Address() == address) {
                    return dynamic_cast<assets::Template*>(asset.get());
                }
            }
            return static_cast<assets::Template*>(nullptr);
        },
        MakeAudio());

    script::EngineOptions options;
    options.stage = _stage.get();
    options.scripts = _scripts != nullptr ? _scripts : this;
    options.saveFolder = _saveFolder;
    options.windows = _windows;
    _engine = std::make_unique<script::Engine>(options);
    ConfigureCharacters();
    StoryCommands::Register(*_engine);
    _stage->SetEngine(_engine.get());
    co_await _engine->Start();
}

std::unique_ptr<StageAudio> ScriptEngineHost::MakeAudio() {
    // The story's stage file names its music and sounds; the game's pause (an ad over it) holds them too.
    auto session = _container.TryResolve<core::IGameSessionService>();
    const std::string stageFile = session ? session->ActiveStoryId() + "_Stage" : std::string();
    auto audio = std::make_unique<StageAudio>(StageAudio::FromContent(_assets.Manifest(), stageFile));
    if (auto pause = _container.TryResolve<monetization::AudioPause>()) {
        audio->SetGamePaused(pause->IsPaused());
        pause->Changed.Connect(*audio, [player = audio.get()](bool paused) { player->SetGamePaused(paused); });
    }
    return audio;
}

void ScriptEngineHost::ConfigureCharacters() {
    auto server = _container.Resolve<rules::IServer>();
    auto terms = _container.Resolve<rules::ITermTranslator>();
    if (server->Config() == nullptr) {
        return;
    }
    for (const auto& [id, character] : server->Config()->characters) {
        script::ActorConfig config;
        config.displayName = terms->Translate(character.actorName).value_or(id);
        _engine->Characters().Configure(id, config);
    }
}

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
}

std::optional<std::string> ScriptEngineHost::Find(std::string_view name, std::string_view locale) {
    const std::string address = locale.empty() ? std::string(name) : std::string(locale) + "/" + std::string(name);
    const assets::ContentManifest& manifest = _assets.Manifest();
    const assets::ManifestEntry* entry = manifest.Find(address);
    if (entry == nullptr || entry->kind != assets::AssetKind::Text) {
        return std::nullopt;
    }
    QFile file(manifest.FilePath(*entry));
    if (!file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    return file.readAll().toStdString();
}

} // namespace story
