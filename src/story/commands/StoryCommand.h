#pragma once

#include "platform/script/Command.h"
#include "platform/script/Parameter.h"

#include <memory>

namespace core {
class IGameSessionService;
class IUIService;
} // namespace core
namespace rules {
class IServer;
}
namespace script {
class Variables;
}

namespace story {

class PlayerReputationService;

/// Base of the game's own script commands: they reach the game's services through the scene's container on each
/// run, and the engine's through the engine that runs them.
class StoryCommand : public script::Command {
protected:
    static std::shared_ptr<rules::IServer> Server();
    static std::shared_ptr<core::IGameSessionService> Session();
    static std::shared_ptr<core::IUIService> UIService();
    script::Variables& Variables() const;
    PlayerReputationService& Reputation() const;
};

} // namespace story
