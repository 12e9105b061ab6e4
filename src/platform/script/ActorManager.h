#pragma once

#include "base/Cancellation.h"
#include "base/LifetimeBound.h"
#include "base/Signal.h"
#include "base/Task.h"
#include "platform/script/ActorState.h"
#include "platform/script/IStage.h"

#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace script {

class Engine;

/// The actors of one kind (characters or backgrounds) by id: their state, and the views the stage made for them.
class ActorManager : public base::LifetimeBound {
public:
    ActorManager(Engine& engine, IStage& stage, ActorConfig::Kind kind);

    /// How the actor of that id is made; an id never configured gets the generic kind.
    void Configure(std::string id, ActorConfig config);
    const ActorConfig& ConfigOf(std::string_view id) const;

    const ActorState* Find(std::string_view id) const;
    /// The stage's view of the actor, for the game's own look-ups; none before the actor first appeared.
    IActorView* FindView(std::string_view id) const;
    std::vector<std::string> Ids() const;

    /// Makes the actor when it does not exist yet, then applies the change; ends when the stage has shown it.
    base::Task<> Change(std::string id, ActorChange change, base::CancellationToken token);
    /// Removes the actor from the stage.
    void Remove(std::string_view id);

    /// The actor's lines started (true) or finished (false) being revealed; lip syncers listen.
    void SetSpeaking(const std::string& id, bool speaking) { SpeakingChanged.Emit(id, speaking); }
    base::Signal<const std::string&, bool> SpeakingChanged;

    nlohmann::json Save() const;
    base::Task<> Load(nlohmann::json saved, base::CancellationToken token);
    void Reset();

private:
    struct Actor {
        ActorState state;
        std::unique_ptr<IActorView> view;
    };

    base::Task<> Create(std::string id, base::CancellationToken token);

    Engine& _engine;
    IStage& _stage;
    ActorConfig::Kind _kind;
    ActorConfig _default;
    std::map<std::string, ActorConfig, std::less<>> _configs;
    std::map<std::string, Actor, std::less<>> _actors;
};

} // namespace script
