/*
 * Gives a state steps that complete at once, and ties them to a machine through MakeDefaultConfig.
 * A request given to Entry goes on to OnEntry, while Exit disposes of what the state's unloader
 * holds.
 */
#include "core/states/BaseState.h"

#include "core/assets/AssetUnloader.h"
#include "core/assets/IAssetUnloader.h"

namespace core {

BaseState::BaseState() : BaseState(std::make_unique<AssetUnloader>()) {}

BaseState::BaseState(std::unique_ptr<IAssetUnloader> resource) : _resource(std::move(resource)) {}

BaseState::~BaseState() = default;

base::Task<> BaseState::Activate() {
    co_return;
}

base::Task<> BaseState::Deactivate() {
    co_return;
}

base::Task<> BaseState::Entry(StateRequestPtr request) {
    return OnEntry(std::move(request));
}

base::Task<> BaseState::OnEntry(StateRequestPtr request) {
    co_return;
}

base::Task<> BaseState::EmptyEntry() {
    co_return;
}

base::Task<> BaseState::Exit() {
    _resource->Dispose();
    co_return;
}

// The callbacks hold a bare this, so the state must outlive the machine's use of them. Only
// EmptyEntry is bound for entry; OnEntry gets no request through this configuration.
GameStateMachine::Configuration& BaseState::MakeDefaultConfig(GameStateMachine& machine, StateID id) {
    return machine.Configure(id)
        .OnActivate([this] { return Activate(); })
        .OnDeactivate([this] { return Deactivate(); })
        .OnEntry([this] { return EmptyEntry(); })
        .OnExit([this] { return Exit(); });
}

GameStateMachine::Configuration& BaseState::MakeDefaultConfig(GameStateMachine& machine, StateID id, StateID parent) {
    return MakeDefaultConfig(machine, id).SubstateOf(parent);
}

} // namespace core
