#pragma once

#include "base/Listener.h"

#include <functional>
#include <string>

namespace script {

class ActorManager;

/// Moves one character's mouth while its lines are being revealed: calls back with true when a line of the
/// actor starts and false when it has been revealed, as long as lip sync is allowed. Ends with the object.
class LipSyncer : public base::Listener {
public:
    LipSyncer(ActorManager& characters, std::string actorId, std::function<void(bool speaking)> onSpeaking);

    /// Allowed from the start.
    void SetAllowed(bool allowed) { _allowed = allowed; }
    bool IsAllowed() const { return _allowed; }

private:
    std::string _actorId;
    std::function<void(bool)> _onSpeaking;
    bool _allowed = true;
};

} // namespace script
