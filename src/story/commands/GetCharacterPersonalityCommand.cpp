#include "story/commands/GetCharacterPersonalityCommand.h"

#include "core/session/IGameSessionService.h"
#include "model/ProfileExt.h"
#include "platform/script/Variables.h"
#include "rules/server/IServer.h"

namespace story {

base::Task<> GetCharacterPersonalityCommand::Execute(base::CancellationToken) {
    std::int32_t value = 0;
    if (model::TryGetPersonalityValue(*Server()->Profile(), Session()->ActiveStoryId(), characterId.Value(),
                                      personalityId.Value(), value)) {
        Variables().Set("PersonalityValue", std::to_string(value));
        Variables().Set("LastCheckedPersonality", personalityId.Value());
    }
    co_return;
}

} // namespace story
