#pragma once

#include "platform/assets/LoadOperation.h"
#include "platform/script/IScriptSource.h"
#include "story/IScriptEngineHost.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace assets {
class AssetSystem;
class Template;
} // namespace assets
namespace base {
class Container;
}
namespace scene {
class Canvas;
class Scene;
} // namespace scene
namespace script {
class Engine;
}

namespace story {

class QuickStage;
class StageAudio;
class StageFile;

/// Makes the engine of a story run on the stage on screen: it loads the story's templates (label "StoryStage"),
/// reads the active story's stage file ("<story id>_Stage"), builds the stage from them, configures the story's
/// actors, registers the game's commands and services and starts the engine; the end undoes all of it. Scripts are text
/// assets addressed by script name ("<locale>/<name>" for a translation).
class ScriptEngineHost final : public IScriptEngineHost, public script::IScriptSource {
public:
    static constexpr const char* StageLabel = "StoryStage";
    static constexpr const char* StageFileSuffix = "_Stage";

    /// Without `scripts` the scripts come from the content's text assets; `windows` are the story's managed
    /// windows, made when the engine starts.
    ScriptEngineHost(base::Container& container, scene::Scene& scene, scene::Canvas& canvas,
                     assets::AssetSystem& assets, std::filesystem::path saveFolder,
                     script::IScriptSource* scripts = nullptr, std::vector<std::string> windows = {"EpisodeEndWindow"});
    ~ScriptEngineHost() override;

    base::Task<> StartEngine() override;
    script::Engine* Engine() override { return _engine.get(); }
    void DestroyEngine() override;

    std::optional<std::string> Find(std::string_view name, std::string_view locale) override;
    std::string FileOf(std::string_view name, std::string_view locale) override;

private:
    assets::Template* FindTemplate(std::string_view address) const;
    base::Task<> LoadWindowTemplates();
    /// The active story's stage file; an empty one (its faults logged) when the story has none or it is unreadable.
    std::shared_ptr<const StageFile> ReadStageFile() const;
    /// Speakers show the catalogue's names of the characters, in the player's language; the stage file's actors
    /// get its kinds, resources, looks and names.
    void ConfigureCharacters(const StageFile& stageFile);
    std::unique_ptr<StageAudio> MakeAudio(const StageFile& stageFile);

    base::Container& _container;
    scene::Scene& _scene;
    scene::Canvas& _canvas;
    assets::AssetSystem& _assets;
    std::filesystem::path _saveFolder;
    script::IScriptSource* _scripts;
    std::vector<std::string> _windows;
    std::optional<assets::LoadOperation> _templates;
    std::vector<assets::LoadOperation> _windowTemplates;
    std::unique_ptr<QuickStage> _stage;
    std::unique_ptr<script::Engine> _engine;
};

} // namespace story
