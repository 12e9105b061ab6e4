#pragma once

#include "base/Listener.h"
#include "platform/script/GenericActorView.h"
#include "platform/script/LipSyncer.h"
#include "platform/script/StageTypes.h"
#include "story/actors/ActorSettings.h"
#include "story/actors/IStageCharacterActor.h"

#include <QPointer>
#include <QQuickItem>
#include <memory>
#include <string>

namespace script {
class Engine;
}

namespace story {

class ActorStage;
class GenericController;
class TemplateLoader;
class TurnTransform;

/// An actor whose template is an ordinary scene object: the template's own components (`GenericController`,
/// `GenericBackgroundController`) follow its appearance and visibility; the stage stands a character on its
/// position, turns it to look left or right against the direction its art faces, tints and blurs it and moves its
/// mouth while its lines are revealed, each change over its transition; the stage commands switch its object off once
/// it has walked off. A background fills the stage.
class GenericActor final : public script::GenericActorView, public IStageCharacterActor {
public:
    GenericActor(script::Engine& engine, ActorStage& stage, std::string id, script::ActorConfig config,
                 ActorSettings settings = {});
    ~GenericActor() override;

    base::Task<> Initialize(base::CancellationToken token) override;
    /// The template's root; none before initialisation.
    QQuickItem* Instance() const { return _instance; }
    /// 1 as the art faces, -1 mirrored.
    double Turn() const;
    void SetSceneObjectActive(bool active) override;

private:
    /// Where the character is drawn now, on its way to where the engine asked.
    struct Shown {
        script::Vector2 position{50, 0};
        double turn = 1;
        script::Color tint;
        double blur = 0;
    };

    void Place();
    Shown Target() const;
    void Show(const Shown& shown);
    void Blur(double intensity);
    base::Task<> Follow(script::Transition transition, base::CancellationToken token);

    script::Engine& _engine;
    ActorStage& _stage;
    script::ActorConfig _config;
    ActorSettings _settings;
    std::unique_ptr<TemplateLoader> _loader;
    QPointer<QQuickItem> _object;
    QPointer<QQuickItem> _instance;
    QPointer<GenericController> _character;
    TurnTransform* _turn = nullptr;
    std::unique_ptr<script::LipSyncer> _lipSyncer;
    Shown _shown;
    base::CancellationSource _following;
    base::Listener _listener;
};

} // namespace story
