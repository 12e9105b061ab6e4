/*
 * Passes the ids and both links to the reputation service, whose jump may come after this command
 * has ended.
 */
#include "story/commands/ReputationComparisonCommand.h"

#include "story/commands/PlayerReputationService.h"

namespace story {

base::Task<> ReputationComparisonCommand::Execute(base::CancellationToken) {
    Reputation().CompareReputation(MainCharacterId, FirstCharacterId, SecondCharacterId, Path1Link, Path2Link);
    co_return;
}

} // namespace story
