/*
 * Asks the server about a decision and sets the script variable only after the reply is in.
 */
#include "story/commands/CheckDecisionCommand.h"

#include "platform/script/Variables.h"
#include "rules/server/IServer.h"

namespace story {

base::Task<> CheckDecisionCommand::Execute(base::CancellationToken) {
    const bool open = co_await Server()->CheckDecision(decisionId);
    Variables().Set("IsDecisionOpen", open);
}

} // namespace story
