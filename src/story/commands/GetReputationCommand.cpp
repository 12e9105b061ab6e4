/*
 * Hands both ids to the reputation service, which has written the value into the script variable
 * by the time the command ends.
 */
#include "story/commands/GetReputationCommand.h"

#include "story/commands/PlayerReputationService.h"

namespace story {

base::Task<> GetReputationCommand::Execute(base::CancellationToken) {
    Reputation().CheckCharacterReputation(MainCharacterId, CharacterId);
    co_return;
}

} // namespace story
