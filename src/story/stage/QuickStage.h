#pragma once

#include "base/Container.h"
#include "base/Listener.h"
#include "platform/script/IStage.h"

#include <QPointer>
#include <QQuickItem>
#include <functional>
#include <memory>
#include <string_view>

namespace assets {
class Template;
}
namespace scene {
class Canvas;
class Scene;
} // namespace scene

namespace story {

class StageAudio;
class StoryStageView;

/// The story's stage on screen: the template "StoryStage" with its layers, and in it the printers, answer panels,
/// windows and actors that the engine asks for, each made from the template of its name.
///
/// Templates are looked up synchronously, so the story's templates are loaded before the engine starts. Components
/// of what the stage makes receive their services from the container.
class QuickStage final : public script::IStage, public script::ICameraView {
public:
    using TemplateLookup = std::function<assets::Template*(std::string_view address)>;
    static constexpr const char* StageTemplate = "StoryStage";
    static constexpr const char* CharacterTemplate = "CharacterActor";
    static constexpr const char* BackgroundTemplate = "BackgroundActor";

    QuickStage(scene::Scene& scene, scene::Canvas& canvas, base::Container& container, TemplateLookup templates,
               std::unique_ptr<StageAudio> audio);
    ~QuickStage() override;

    /// The engine whose story a tap on the stage moves on.
    void SetEngine(script::Engine* engine) { _engine = engine; }
    StoryStageView& View() const { return *_view; }
    scene::Scene& GetScene() const { return _scene; }

    std::unique_ptr<script::IPrinterView> CreatePrinter(std::string_view name) override;
    std::unique_ptr<script::ChoicePanel> CreateChoicePanel(std::string_view name) override;
    std::unique_ptr<script::ManagedUI> CreateUI(std::string_view name) override;
    std::unique_ptr<script::IActorView> CreateActor(script::Engine& engine, std::string_view id,
                                                    const script::ActorConfig& config) override;
    script::ICameraView& Camera() override { return *this; }
    script::IAudio& Audio() override;

    base::Task<> Move(script::Vector2 offset, double zoom, script::Transition transition,
                      base::CancellationToken token) override;

    /// Makes the template's objects under `parent`, injected; none when the content has no such template.
    QQuickItem* Make(std::string_view address, QQuickItem& parent);
    template <typename T> T* ComponentOn(QQuickItem* object) const;

private:
    scene::Scene& _scene;
    base::Container& _container;
    TemplateLookup _templates;
    QPointer<QQuickItem> _root;
    StoryStageView* _view = nullptr;
    script::Engine* _engine = nullptr;
    std::unique_ptr<StageAudio> _audio;
};

} // namespace story
