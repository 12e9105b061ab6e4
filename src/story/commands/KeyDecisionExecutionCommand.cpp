/*
 * Checks a decision id against the active episode's configured list and against the decisions the
 * profile already holds, and sends it to the server only when it is listed and new.
 */
#include "story/commands/KeyDecisionExecutionCommand.h"

#include "base/Log.h"
#include "core/session/IGameSessionService.h"
#include "rules/server/IServer.h"

#include <algorithm>

namespace story {

base::Task<> KeyDecisionExecutionCommand::Execute(base::CancellationToken) {
    auto server = Server();
    const std::string episodeId = Session()->ActiveEpisodeId();
    const auto* taken = server->Profile()->keyDecisions.TryGet(episodeId);
    // An episode without an entry among the profile's key decisions ends the command here, without
    // the warning below.
    if (taken == nullptr) {
        co_return;
    }
    const auto& listed = server->Config()->episodes.At(episodeId).keyDecisions;
    const std::string& decision = decisionId.Value();
    const bool inEpisode = std::find(listed.begin(), listed.end(), decision) != listed.end();
    const bool alreadyTaken =
        std::find(taken->decisions.begin(), taken->decisions.end(), decision) != taken->decisions.end();
    if (inEpisode && !alreadyTaken) {
        co_await server->AddCompletedKeyDecision(decision, episodeId);
        co_return;
    }
    // Reached for an unlisted id as well as for a repeated one; neither stops the story.
    base::log::Warning("Episode does not contain this decision or the decision has already been made");
}

} // namespace story
