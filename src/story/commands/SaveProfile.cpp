/*
 * Reads the player's name from the script variables and waits while the server saves it under the
 * active story.
 */
#include "story/commands/SaveProfile.h"

#include "core/session/IGameSessionService.h"
#include "platform/script/Variables.h"
#include "rules/server/IServer.h"

namespace story {

base::Task<> SaveProfile::Execute(base::CancellationToken) {
    const std::string name = Variables().GetText(PlayerNameCustomVariable);
    co_await Server()->SavePlayerName(Session()->ActiveStoryId(), name);
}

} // namespace story
