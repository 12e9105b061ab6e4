/*
 * Makes one server call per run, picked by the flag, and waits for it to finish.
 */
#include "story/commands/ChangeSkinCommand.h"

#include "rules/server/IServer.h"

namespace story {

base::Task<> ChangeSkinCommand::Execute(base::CancellationToken) {
    if (enabled) {
        co_await Server()->ApplySkin(skinId, characterId);
    } else {
        co_await Server()->TakeOffSkin(skinId, characterId);
    }
}

} // namespace story
