/*
 * Looks up two personality values of one character in the active story and turns their order into
 * a jump, passing the target to a generated script through a variable.
 */
#include "story/commands/PersonalitiesComparisonCommand.h"

#include "core/session/IGameSessionService.h"
#include "model/ProfileExt.h"
#include "platform/script/Engine.h"
#include "rules/server/IServer.h"

namespace story {

base::Task<> PersonalitiesComparisonCommand::Execute(base::CancellationToken token) {
    const auto& profile = *Server()->Profile();
    const std::string storyId = Session()->ActiveStoryId();
    std::int32_t value1 = 0;
    std::int32_t value2 = 0;
    // The second lookup is skipped when the first fails. Either failure leaves PathLink as it was
    // and runs no script.
    if (!model::TryGetPersonalityValue(profile, storyId, CharacterId.Value(), Personality1Id.Value(), value1) ||
        !model::TryGetPersonalityValue(profile, storyId, CharacterId.Value(), Personality2Id.Value(), value2)) {
        co_return;
    }
    // Compared without subtracting, which could overflow for values far apart.
    Variables().Set("PathLink", value1 < value2 ? Path2Link.Value() : Path1Link.Value());
    // The script text takes its target from PathLink, so the variable must be set first. Values 3
    // and 5 jump to Path2Link; 5 and 5 jump to Path1Link.
    co_await RunGeneratedScript("Personalities Comparison generated script", "@goto {PathLink}", token);
}

} // namespace story
