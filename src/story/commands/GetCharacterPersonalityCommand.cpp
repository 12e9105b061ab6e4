#include "story/commands/GetCharacterPersonalityCommand.h"

#include "core/session/IGameSessionService.h"
#include "model/ProfileExt.h"
#include "platform/script/Variables.h"
#include "rules/server/IServer.h"

namespace story {

base::Task<> GetCharacterPersonalityCommand::Execute(base::CancellationToken) {
    // A personality that the story has not moved yet is at 0; leaving the last check's values in place would show,
    // and unlock on, another personality.
    std::int32_t value = 0;
    if (!model::TryGetPersonalityValue(*Server()->Profile(), Session()->ActiveStoryId(), characterId.Value(),
                                       personalityId.Value(), value)) {
        value = 0;
    }
    Variables().Set("PersonalityValue", std::to_string(value));
    Variables().Set("LastCheckedPersonality", personalityId.Value());
    co_return;
}

} // namespace story
