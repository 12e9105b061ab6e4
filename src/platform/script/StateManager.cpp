/*
 * Gathers the state of the engine's parts into one JSON object and puts such an object back, for
 * save slots and rollback alike. Restore is the common way in: it validates the object, loads its
 * script, captures the present state to fall back on, and only then lets Apply overwrite the
 * parts. LoadGame and Rollback both go through it. A shared flag, set while Apply loads the parts,
 * keeps half-restored states off the rollback stack.
 */
#include "platform/script/StateManager.h"

#include "platform/script/Engine.h"
#include "platform/script/SlotLoadError.h"

#include <fmt/format.h>

namespace script {

namespace {
constexpr std::string_view Format = "story-state";
// Validate accepts exactly this number, so changing it makes every state saved before the change
// unloadable.
constexpr int Version = 1;

// A text field of a saved object; a field of another type reads as no text rather than throwing.
std::string_view TextOf(const nlohmann::json& object, const char* key) {
    const auto found = object.find(key);
    return found != object.end() && found->is_string() ? std::string_view(found->get_ref<const std::string&>())
                                                       : std::string_view();
}
} // namespace

StateManager::StateManager(Engine& engine, std::size_t rollbackCapacity)
    : _engine(engine), _slots(engine.Options().saveFolder), _rollbackCapacity(rollbackCapacity) {}

// The keys here are the ones that Validate checks and Apply reads; a part added here comes back
// only when Apply loads it too.
nlohmann::json StateManager::Capture() const {
    return {{"format", Format},
            {"version", Version},
            {"player", _engine.MainPlayer().Save()},
            {"variables", _engine.GetVariables().SaveLocals()},
            {"globals", _engine.GetVariables().SaveGlobals()},
            {"characters", _engine.Characters().Save()},
            {"backgrounds", _engine.Backgrounds().Save()},
            {"camera", _engine.GetCamera().Save()},
            {"printers", _engine.Printers().Save()},
            {"choices", _engine.Choices().Save()},
            {"windows", _engine.UI().Save()},
            {"audio", _engine.Audio().Save()}};
}

// Checks the shape of the state without touching the engine. A failed check throws, so later
// checks may call at() on whatever earlier ones have established, and within one condition the &&
// order gives the same protection.
void StateManager::Validate(const nlohmann::json& state) {
    auto require = [&](bool condition, std::string_view what) {
        if (!condition) {
            throw SlotLoadError(fmt::format("the saved state is damaged: {}", what));
        }
    };
    require(state.is_object() && TextOf(state, "format") == Format, "it is no saved story state");
    require(state.contains("version") && state.at("version") == Version, "it was written by another version");
    for (std::string_view key : {"player", "variables", "printers", "choices", "windows", "audio", "camera"}) {
        require(state.contains(key) && state.at(key).is_object(), key);
    }
    for (std::string_view key : {"characters", "backgrounds"}) {
        require(state.contains(key) && state.at(key).is_array(), key);
        for (const auto& actor : state.at(key)) {
            require(actor.is_object() && !TextOf(actor, "id").empty() && actor.contains("appearance") &&
                        actor.at("appearance").is_string() && actor.contains("visible") &&
                        actor.at("visible").is_boolean() && actor.contains("position") &&
                        actor.at("position").is_array() && actor.at("position").size() == 2 &&
                        actor.at("position").at(0).is_number() && actor.at("position").at(1).is_number() &&
                        actor.contains("tint") && actor.at("tint").is_array() && actor.at("tint").size() == 4 &&
                        actor.contains("look") && actor.at("look").is_number_integer() && actor.contains("blur") &&
                        actor.at("blur").is_number(),
                    key);
        }
    }
    const auto& camera = state.at("camera");
    require(camera.contains("offset") && camera.at("offset").is_array() && camera.at("offset").size() == 2 &&
                camera.at("offset").at(0).is_number() && camera.at("offset").at(1).is_number() &&
                camera.contains("zoom") && camera.at("zoom").is_number(),
            "camera");
    const auto& player = state.at("player");
    // An empty player record passes, and Restore then has no script to load. Otherwise the index
    // must be an unsigned integer: a parsed -1 or 2.0 is refused.
    require(player.empty() || (player.contains("script") && player.at("script").is_string() &&
                               player.contains("index") && player.at("index").is_number_unsigned()),
            "player");
}

base::Task<> StateManager::Restore(nlohmann::json state) {
    Validate(state);
    // The script must load before anything of the current state goes.
    const auto& player = state.at("player");
    if (player.contains("script")) {
        try {
            // The returned script is dropped; the call is made for its exception, which comes
            // while the current state is still whole.
            _engine.Scripts().Load(player.at("script").get<std::string>());
        } catch (const std::exception& error) {
            // The library's own exceptions become SlotLoadError, the type that LoadGame catches to
            // keep the slot aside.
            throw SlotLoadError(fmt::format("the saved story cannot go on: {}", error.what()));
        }
    }
    nlohmann::json before = Capture();
    // A co_await is not allowed inside a catch handler, so the message is carried out of it and
    // the earlier state is applied after the try block.
    std::string fault;
    try {
        co_await Apply(std::move(state));
        co_return;
    } catch (const nlohmann::json::exception& error) {
        fault = error.what();
    }
    // A record of the wrong shape came to light half way: the state as it was comes back.
    co_await Apply(std::move(before));
    throw SlotLoadError(fmt::format("the saved state is damaged: {}", fault));
}

base::Task<> StateManager::Apply(nlohmann::json state) {
    // Held by the frame: the flag is set back even when the engine goes during the restore.
    std::shared_ptr<bool> restoring = _restoring;
    *restoring = true;
    try {
        // The scripts stop first, so that no command of the old story acts on parts that are being
        // replaced across the awaits below.
        _engine.StopScripts();
        _engine.GetVariables().LoadLocals(state.at("variables"));
        // Globals are the one record Validate does not ask for; a state without them counts as
        // having an empty object.
        _engine.GetVariables().AddMissingGlobals(state.value("globals", nlohmann::json::object()));
        co_await _engine.Characters().Load(state.at("characters"), {});
        co_await _engine.Backgrounds().Load(state.at("backgrounds"), {});
        co_await _engine.GetCamera().Load(state.at("camera"), {});
        _engine.Printers().Load(state.at("printers"));
        co_await _engine.Choices().Load(state.at("choices"));
        co_await _engine.UI().Load(state.at("windows"));
        _engine.Audio().Load(state.at("audio"));
    } catch (...) {
        *restoring = false;
        // The flag is cleared before the exception goes on, and Restore's second Apply sets it
        // again for itself.
        throw;
    }
    *restoring = false;
    // The story resumes its wait, which the rollback stack records again.
    _engine.MainPlayer().Restore(state.at("player"));
}

base::Task<> StateManager::SaveGame(std::string slot) {
    co_await _slots.WriteSlot(std::move(slot), Capture().dump());
}

base::Task<> StateManager::LoadGame(std::string slot) {
    // A slot that cannot be loaded is kept aside: the story goes on without it, and its next save must not
    // overwrite what the player may still want back.
    const auto unusable = [this, &slot](std::string_view why) {
        // Moving the file aside happens while the message is built, so call this only once the
        // slot is known to be unusable.
        return SlotLoadError(fmt::format("{}; {}", why, _slots.KeepAside(slot)));
    };
    std::optional<std::string> contents;
    try {
        contents = _slots.ReadSlot(slot);
    } catch (const std::runtime_error& error) {
        throw unusable(error.what());
    }
    // There is no file here, so nothing is kept aside.
    if (!contents) {
        throw SlotLoadError(fmt::format("there is no save slot \"{}\"", slot));
    }
    // With exceptions turned off, text that is not JSON gives a discarded value instead of
    // throwing.
    auto state = nlohmann::json::parse(*contents, nullptr, false);
    if (state.is_discarded()) {
        throw unusable(fmt::format("the save slot \"{}\" is damaged", slot));
    }
    std::string failure;
    try {
        co_await Restore(std::move(state));
    } catch (const SlotLoadError& error) {
        failure = fmt::format("the save slot \"{}\" cannot be loaded: {}", slot, error.what());
    }
    if (!failure.empty()) {
        throw unusable(failure);
    }
    _rollback.clear();
}

base::Task<> StateManager::ResetState() {
    _engine.StopScripts();
    _engine.MainPlayer().Reset();
    // Only the local variables are reset; globals outlast a new game.
    _engine.GetVariables().ResetLocals();
    _engine.Characters().Reset();
    _engine.Backgrounds().Reset();
    co_await _engine.GetCamera().Reset({});
    _engine.Printers().Reset();
    _engine.Choices().Reset();
    _engine.UI().Reset();
    _engine.Audio().Reset();
    _engine.Services().Reset();
    _rollback.clear();
}

void StateManager::PushRollbackSnapshot(bool allowPlayerRollback) {
    // A snapshot taken while Apply runs would mix old and new parts. A capacity of 0 turns
    // rollback off.
    if (*_restoring || _rollbackCapacity == 0) {
        return;
    }
    _rollback.push_back({Capture(), allowPlayerRollback});
    // With a capacity of 3, the fourth push drops the oldest snapshot.
    while (_rollback.size() > _rollbackCapacity) {
        _rollback.pop_front();
    }
}

void StateManager::AllowPlayerRollback() {
    if (!_rollback.empty()) {
        _rollback.back().allowPlayerRollback = true;
    }
}

base::Task<bool> StateManager::Rollback() {
    // The newest snapshot is the wait the player is in now.
    for (std::size_t depth = _rollback.size(); depth >= 2; --depth) {
        // Four snapshots whose third forbids rollback: depth 4 looks at index 2 and passes over
        // it, depth 3 looks at index 1 and takes it. The resize to 1 then drops the target as
        // well, because the resumed wait records itself anew. With fewer than two snapshots there
        // is no earlier wait, and the answer is false.
        if (_rollback[depth - 2].allowPlayerRollback) {
            // The state is moved out first, since the resize destroys the snapshot that holds it.
            nlohmann::json state = std::move(_rollback[depth - 2].state);
            _rollback.resize(depth - 2);
            co_await Restore(std::move(state));
            co_return true;
        }
    }
    co_return false;
}

} // namespace script
