/*
 * Completes at once, so a script that calls it simply goes on.
 */
#include "story/commands/GetUnopenedDecisionsCommand.h"

namespace story {

base::Task<> GetUnopenedDecisionsCommand::Execute(base::CancellationToken) {
    co_return;
}

} // namespace story
