/*
 * Passes the script's three parameters to the reputation service and waits for the change to
 * finish.
 */
#include "story/commands/ChangeReputationCommand.h"

#include "story/commands/PlayerReputationService.h"

namespace story {

base::Task<> ChangeReputationCommand::Execute(base::CancellationToken) {
    co_await Reputation().ChangeConfigReputation(MainCharacterId, CharacterId, ValueChange);
}

} // namespace story
