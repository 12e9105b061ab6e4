#pragma once

#include "base/Container.h"
#include "base/LifetimeBound.h"
#include "base/Listener.h"
#include "platform/script/IStage.h"

#include <QPointer>
#include <QQuickItem>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>

namespace assets {
class AssetSystem;
class Template;
} // namespace assets
namespace scene {
class Canvas;
class Scene;
} // namespace scene

namespace story {

class ActorStage;
class StageAudio;
class StageFile;
class StoryStageView;

/// The story's stage on screen: the template "StoryStage" with its layers, and in it the printers, answer panels,
/// windows and actors that the engine asks for, each made from the template of its name. The actors are those of
/// the story's stage file, drawn on one actors' stage in the template's background layer: each character and
/// background of the file as its configuration says, and the main background switching between the file's
/// backgrounds by appearance.
///
/// Templates are looked up synchronously, so the story's templates are loaded before the engine starts. Components
/// of what the stage makes receive their services from the container.
class QuickStage final : public script::IStage, public script::ICameraView, public base::LifetimeBound {
public:
    using TemplateLookup = std::function<assets::Template*(std::string_view address)>;
    static constexpr const char* StageTemplate = "StoryStage";
    /// The stage is this many world units wide (160 canvas units each): figures standing on the bottom of a 9:16
    /// screen have their faces above the dialogue box, and taller screens show more of the scene above them.
    static constexpr double StageUnitsWide = 6.75;
    /// The stacking of the story's windows among the printers and answers of the stage, which stand at 0.
    static constexpr qreal WindowsOverPrinters = 10;
    /// A stage wider than 9:16 (a tablet held upright) is as many units high as a 9:16 one, so faces stay in view.
    static constexpr double StageUnitsHigh = StageUnitsWide * 16 / 9;

    /// Actors' templates load from `assets`; without a stage file the story has no actors of its own.
    QuickStage(scene::Scene& scene, scene::Canvas& canvas, base::Container& container, TemplateLookup templates,
               std::unique_ptr<StageAudio> audio, assets::AssetSystem& assets,
               std::shared_ptr<const StageFile> stageFile = nullptr);
    ~QuickStage() override;

    /// The engine whose story a tap on the stage moves on; whoever of its characters speaks comes to the front.
    void SetEngine(script::Engine* engine);
    /// Writes where characters stand on this screen, for a script that starts before the stage's first frame.
    void SetStartPositions();
    StoryStageView& View() const { return *_view; }
    ActorStage& Actors() const { return *_actors; }
    scene::Scene& GetScene() const { return _scene; }

    std::unique_ptr<script::IPrinterView> CreatePrinter(std::string_view name) override;
    std::unique_ptr<script::ChoicePanel> CreateChoicePanel(std::string_view name) override;
    std::unique_ptr<script::ManagedUI> CreateUI(std::string_view name) override;
    std::unique_ptr<script::IActorView> CreateActor(script::Engine& engine, std::string_view id,
                                                    const script::ActorConfig& config) override;
    script::ICameraView& Camera() override { return *this; }
    script::IAudio& Audio() override;

    /// Moves the camera from where it looks now over the transition, once a frame.
    base::Task<> Move(script::Vector2 offset, double zoom, script::Transition transition,
                      base::CancellationToken token) override;

    /// Makes the template's objects under `parent`, injected; none when the content has no such template.
    QQuickItem* Make(std::string_view address, QQuickItem& parent);
    template <typename T> T* ComponentOn(QQuickItem* object) const;

private:
    std::optional<script::ActorConfig> BackgroundNamed(std::string_view appearance) const;
    /// Drawn actors draw their textures as finely as the screen shows them.
    script::ActorConfig AtScreenDensity(script::ActorConfig config) const;

    scene::Scene& _scene;
    base::Container& _container;
    TemplateLookup _templates;
    QPointer<QQuickItem> _root;
    StoryStageView* _view = nullptr;
    /// Shown in the template's background layer but owned here, so that it outlives every actor of the engine
    /// whatever order the template's objects go in.
    std::unique_ptr<ActorStage> _actors;
    std::shared_ptr<const StageFile> _stageFile;
    std::unique_ptr<StageAudio> _audio;
    script::Engine* _engine = nullptr;
    std::unique_ptr<base::Listener> _speakers;
};

} // namespace story
