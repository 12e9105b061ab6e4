/*
 * Sends a personality change to the server under the story and episode active when the command
 * runs, and finishes when that call does.
 */
#include "story/commands/ChangeCharacterPersonalityCommand.h"

#include "core/session/IGameSessionService.h"
#include "rules/server/IServer.h"

namespace story {

base::Task<> ChangeCharacterPersonalityCommand::Execute(base::CancellationToken) {
    auto session = Session();
    co_await Server()->ChangeCharacterPersonality(characterId, session->ActiveStoryId(), session->ActiveEpisodeId(),
                                                  personalityId, changeValue);
}

} // namespace story
