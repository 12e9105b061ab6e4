/*
 * Looks up the services that the commands work with. Nothing is cached here, so a command that
 * uses a service several times keeps the returned shared pointer in a local, which also keeps the
 * service alive across its awaits.
 */
#include "story/commands/StoryCommand.h"

#include "core/SceneContextSingleton.h"
#include "core/session/IGameSessionService.h"
#include "core/windows/IUIService.h"
#include "platform/script/Engine.h"
#include "rules/server/IServer.h"
#include "story/commands/PlayerReputationService.h"

#include <stdexcept>

namespace story {

std::shared_ptr<rules::IServer> StoryCommand::Server() {
    return core::SceneContextSingleton::Container().Resolve<rules::IServer>();
}

std::shared_ptr<core::IGameSessionService> StoryCommand::Session() {
    return core::SceneContextSingleton::Container().Resolve<core::IGameSessionService>();
}

std::shared_ptr<core::IUIService> StoryCommand::UIService() {
    return core::SceneContextSingleton::Container().Resolve<core::IUIService>();
}

script::Variables& StoryCommand::Variables() const {
    return GetEngine().GetVariables();
}

PlayerReputationService& StoryCommand::Reputation() const {
    // The service is there only if it was registered with the engine, as StoryCommands::Register
    // does. A missing one ends in an exception here, so callers can use the reference without a
    // check.
    auto* service = GetEngine().Services().Get<PlayerReputationService>();
    if (service == nullptr) {
        throw std::logic_error("the engine runs without the reputation service");
    }
    return *service;
}

} // namespace story
