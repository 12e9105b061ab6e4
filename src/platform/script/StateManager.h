#pragma once

#include "base/LifetimeBound.h"
#include "base/Task.h"
#include "platform/script/SlotManager.h"

#include <cstddef>
#include <deque>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

namespace script {

class Engine;

/// The game state as a whole: saving it into slots and loading it back, resetting it, and the rollback stack.
///
/// The state holds everything the player sees (the story's position, local variables, actors, camera, printer
/// texts, open answers, windows, music); loading it shows that again and resumes the wait the story was in,
/// running no command a second time.
class StateManager : public base::LifetimeBound {
public:
    StateManager(Engine& engine, std::size_t rollbackCapacity);

    SlotManager& Slots() { return _slots; }

    nlohmann::json Capture() const;
    /// Throws SlotLoadError for a state that is not one this engine wrote; the current state then stays.
    base::Task<> Restore(nlohmann::json state);

    base::Task<> SaveGame(std::string slot);
    /// Throws SlotLoadError for a missing or damaged slot; the current state then stays.
    base::Task<> LoadGame(std::string slot);
    /// A new game: the story stops and every local variable, actor, text and window goes.
    base::Task<> ResetState();

    /// Taken by the player each time it waits for the player's input.
    void PushRollbackSnapshot(bool allowPlayerRollback);
    bool HasRollbackSnapshot() const { return !_rollback.empty(); }
    /// Lets the player roll back to the newest snapshot (an input window allows it once submitted).
    void AllowPlayerRollback();
    /// Goes back to the newest earlier wait that allows it; answers whether there was one.
    base::Task<bool> Rollback();
    std::size_t RollbackDepth() const { return _rollback.size(); }

private:
    struct Snapshot {
        nlohmann::json state;
        bool allowPlayerRollback = true;
    };

    static void Validate(const nlohmann::json& state);
    base::Task<> Apply(nlohmann::json state);

    Engine& _engine;
    SlotManager _slots;
    std::size_t _rollbackCapacity;
    std::deque<Snapshot> _rollback;
    std::shared_ptr<bool> _restoring = std::make_shared<bool>(false);
};

} // namespace script
