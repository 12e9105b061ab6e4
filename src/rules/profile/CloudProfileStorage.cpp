/*
 * Saves and loads the profile as JSON text in the cloud store, one at a time: each takes a turn,
 * and a TurnHold gives it back on return or exception. Exceptions from the store or the JSON
 * conversion are logged and become false or no profile.
 */
#include "rules/profile/CloudProfileStorage.h"

#include "base/Log.h"
#include "rules/profile/ICloudSaveStore.h"

namespace rules {
namespace {

// Frees the turn however the operation ends.
class TurnHold {
public:
    explicit TurnHold(SaveTurns& turns) : _turns(turns) {}
    ~TurnHold() { _turns.Release(); }
    TurnHold(const TurnHold&) = delete;
    TurnHold& operator=(const TurnHold&) = delete;

private:
    SaveTurns& _turns;
};

} // namespace

base::Task<bool> CloudProfileStorage::SaveAsync(const Profile& profile) {
    co_await _turns.Take();
    // Made only after Take has finished, so Release is called just for a turn that was really
    // obtained.
    TurnHold hold(_turns);
    try {
        co_await _store.ForceSaveAsync({{std::string(ProfileKey), profile.ToJson()}});
        co_return true;
    } catch (const std::exception& error) {
        base::log::Error("Unable to save profile to cloud storage: {}", error.what());
    }
    co_return false;
}

base::Task<std::optional<Profile>> CloudProfileStorage::LoadAsync() {
    co_await _turns.Take();
    TurnHold hold(_turns);
    try {
        const auto values = co_await _store.LoadAsync({std::string(ProfileKey)});
        const auto found = values.find(std::string(ProfileKey));
        // An absent key and an empty text both count as no stored profile.
        if (found == values.end() || found->second.empty()) {
            co_return std::nullopt;
        }
        base::log::Info("Profile json: {}", found->second);
        co_return Profile::FromJson(found->second);
    } catch (const std::exception& error) {
        base::log::Error("{}", error.what());
    }
    co_return std::nullopt;
}

base::Task<bool> CloudProfileStorage::Drop() {
    co_await _store.ForceDeleteAsync(std::string(ProfileKey));
    co_return true;
}

} // namespace rules
