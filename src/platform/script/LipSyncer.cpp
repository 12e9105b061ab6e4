/*
 * Narrows the character manager's speaking signal to one actor and passes it to a callback.
 */
#include "platform/script/LipSyncer.h"

#include "platform/script/ActorManager.h"

namespace script {

LipSyncer::LipSyncer(ActorManager& characters, std::string actorId, std::function<void(bool speaking)> onSpeaking)
    : _actorId(std::move(actorId)), _onSpeaking(std::move(onSpeaking)) {
    characters.SpeakingChanged.Connect(*this, [this](const std::string& id, bool speaking) {
        // False passes even when disallowed, so a mouth already moving can still close.
        if (id == _actorId && (_allowed || !speaking)) {
            _onSpeaking(speaking);
        }
    });
}

} // namespace script
