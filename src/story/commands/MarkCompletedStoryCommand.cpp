/*
 * Reports the active story as completed only when the profile already has a completion entry for
 * it; otherwise the command ends without effect.
 */
#include "story/commands/MarkCompletedStoryCommand.h"

#include "core/session/IGameSessionService.h"
#include "rules/server/IServer.h"

namespace story {

base::Task<> MarkCompletedStoryCommand::Execute(base::CancellationToken) {
    auto server = Server();
    const std::string storyId = Session()->ActiveStoryId();
    if (server->Profile()->storyCompletionStatus.Contains(storyId)) {
        co_await server->MarkCompletedStory(storyId);
    }
}

} // namespace story
