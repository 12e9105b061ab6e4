#pragma once

#include "base/Listener.h"
#include "platform/script/GenericActorView.h"
#include "platform/script/StageTypes.h"

#include <QPointer>
#include <QQuickItem>
#include <memory>
#include <string>

namespace script {
class Engine;
}

namespace story {

class ActorStage;
class TemplateLoader;

/// An actor whose template is an ordinary scene object: the template's own components (`GenericController`,
/// `GenericBackgroundController`) follow its appearance and visibility; the stage stands it on its position.
class GenericActor final : public script::GenericActorView {
public:
    GenericActor(script::Engine& engine, ActorStage& stage, std::string id, script::ActorConfig config);
    ~GenericActor() override;

    base::Task<> Initialize(base::CancellationToken token) override;
    /// The template's root; none before initialisation.
    QQuickItem* Instance() const { return _instance; }

private:
    void Place();

    script::Engine& _engine;
    ActorStage& _stage;
    script::ActorConfig _config;
    std::unique_ptr<TemplateLoader> _loader;
    QPointer<QQuickItem> _object;
    QPointer<QQuickItem> _instance;
    base::Listener _listener;
};

} // namespace story
