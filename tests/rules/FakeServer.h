/*
 * Stands in for the rules server in tests, answering from plain public fields that a test can read
 * and change directly. Initialize copies the prepared catalogue and profile into the live ones,
 * and the accessors hand out pointers to those live objects. Meta events go through one
 * dispatcher, which the base class also reaches through MetaDispatcher. Operations that the fake
 * does not carry out throw a std::logic_error naming themselves, so a test that strays into one
 * fails with a clear message.
 */
#pragma once

#include "base/CompletionSource.h"
#include "base/Dispatcher.h"
#include "rules/server/IServer.h"

#include <exception>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace rules::testing {

/// A rules server that holds a catalogue and a profile in memory and raises meta events on demand. Made stopped,
/// it has neither until Initialize takes them in (or fails), optionally after a gate opens; made running, it starts
/// with an empty catalogue and profile. IncreaseSessionCount raises the count at once; every other rule operation
/// is unexpected.
class FakeServer final : public IServer {
public:
    // Matters to the constructor alone; from then on the running field tells the state.
    enum class State { Stopped, Running };

    explicit FakeServer(State state = State::Stopped) {
        if (state == State::Running) {
            // Both are filled with default objects, so Config and Profile return non-null pointers
            // from the start, as they do after Initialize.
            config.emplace();
            profile.emplace();
            running = true;
        }
    }

    /// What Initialize loads.
    MetaConfig nextConfig;
    // The type is written with its namespace because the class has a member function called
    // Profile, which hides the type's plain name here.
    rules::Profile nextProfile;
    /// Makes Initialize fail instead.
    std::exception_ptr initializeError;
    /// When set, Initialize waits for it first.
    std::optional<base::CompletionSource<>> initializeGate;
    // Counts calls, not successes: it goes up before the profile is looked at.
    int sessionCountIncreases = 0;

    std::optional<MetaConfig> config;
    std::optional<rules::Profile> profile;
    bool running = false;

    // The pointer leads into the optional itself, so later changes to the profile show through it.
    // It is null while no profile is held, and it dangles once the optional is reset.
    const rules::Profile* Profile() const override { return profile ? &*profile : nullptr; }
    const MetaConfig* Config() const override { return config ? &*config : nullptr; }
    bool IsRunning() const override { return running; }

    // Changes no data: set the profile first, then call this to announce it. The task is handed to
    // Forget, so the caller does not wait for handlers to finish.
    void RaiseProfileChanged() { base::Forget(_dispatcher.Invoke(_dispatcher.Get<ProfileChangedEvent>())); }

    base::Task<MetaConfig> LoadConfig() override {
        // Loads the catalogue alone; the profile and the running flag stay as they were. The
        // caller gets a copy, so changing the result does not touch config.
        config = nextConfig;
        co_return *config;
    }
    // The order of the steps matters. With both a gate and an error set, the failure comes after
    // the gate opens. Until then, and after a failure, config, profile and running keep their old
    // values.
    base::Task<> Initialize() override {
        if (initializeGate) {
            co_await initializeGate->Task();
        }
        if (initializeError) {
            std::rethrow_exception(initializeError);
        }
        // Read after the gate, so a test may still change nextConfig and nextProfile while
        // Initialize is waiting.
        config = nextConfig;
        profile = nextProfile;
        running = true;
    }
    base::Task<> IncreaseSessionCount() override {
        ++sessionCountIncreases;
        // value() throws std::bad_optional_access when there is no profile, as on a stopped fake
        // that has not been initialized.
        rules::Profile& live = profile.value();
        // The info part is optional; a profile without it gets a default one, so there is a count
        // to raise.
        if (!live.info) {
            live.info.emplace();
        }
        ++live.info->sessionCount;
        co_return;
    }

    // From here on the overrides contain no co_await or co_return, so they are ordinary functions:
    // the exception leaves the call itself, before there is a task to await.
    base::Task<> SelectSkin(std::string, std::string) override { throw Unused("SelectSkin"); }
    base::Task<> SelectSkinCategory(std::string, std::string) override { throw Unused("SelectSkinCategory"); }
    base::Task<ApplySkinResponseType> ApplySkin(std::string, std::string) override { throw Unused("ApplySkin"); }
    base::Task<ApplySkinResponseType> TakeOffSkin(std::string, std::string) override { throw Unused("TakeOffSkin"); }
    base::Task<bool> PurchaseChoice(std::string) override { throw Unused("PurchaseChoice"); }
    base::Task<> SavePlayerName(std::string, std::string) override { throw Unused("SavePlayerName"); }
    base::Task<> SaveStoryProgress(std::string, std::string) override { throw Unused("SaveStoryProgress"); }
    base::Task<> MarkEpisodeProgress(std::string, float) override { throw Unused("MarkEpisodeProgress"); }
    base::Task<> MarkCompletedStory(std::string) override { throw Unused("MarkCompletedStory"); }
    base::Task<> AddAvailableEpisode(std::string, std::string) override { throw Unused("AddAvailableEpisode"); }
    base::Task<> ChangeConfigReputation(std::string, std::string, std::int32_t) override {
        throw Unused("ChangeConfigReputation");
    }
    base::Task<std::int32_t> GetReputationValue(std::string, std::string) override {
        throw Unused("GetReputationValue");
    }
    base::Task<std::int64_t> GetBalance(CurrencyId) override { throw Unused("GetBalance"); }
    base::Task<> ChangeCharacterPersonality(std::string, std::string, std::string, std::string, std::int32_t) override {
        throw Unused("ChangeCharacterPersonality");
    }
    base::Task<> AddCompletedKeyDecision(std::string, std::string) override { throw Unused("AddCompletedKeyDecision"); }
    std::vector<std::string> GetUnopenedDecisions(const std::string&) override { throw Unused("GetUnopenedDecisions"); }
    base::Task<bool> CheckDecision(std::string) override { throw Unused("CheckDecision"); }
    base::Task<ItemList> TakeDailyReward() override { throw Unused("TakeDailyReward"); }
    base::Task<ItemList> TakeEndEpisodeReward(std::string, std::string, bool) override {
        throw Unused("TakeEndEpisodeReward");
    }
    base::Task<> MarkHintAsShown(std::string) override { throw Unused("MarkHintAsShown"); }
    base::Task<PurchaseResponse> Purchase(std::string, std::optional<std::string>) override {
        throw Unused("Purchase");
    }
    base::Task<> UnlockEpisode(std::string, std::string) override { throw Unused("UnlockEpisode"); }
    base::Task<> ResetProgressToEpisode(std::string, std::string, std::string) override {
        throw Unused("ResetProgressToEpisode");
    }
    base::Task<> DecreaseDailyRewardsWaitingTime() override { throw Unused("DecreaseDailyRewardsWaitingTime"); }
    base::Task<> CheckDailyReward() override { throw Unused("CheckDailyReward"); }
    base::Task<> SetCurrencyCheat(CurrencyId, std::int32_t) override { throw Unused("SetCurrencyCheat"); }
    base::Task<> UnlockAllEpisodesCheat() override { throw Unused("UnlockAllEpisodesCheat"); }

protected:
    // Hands out the very dispatcher that RaiseProfileChanged uses, so handlers attached through it
    // see the events raised there.
    base::Dispatcher<IMetaEvent>& MetaDispatcher() override { return _dispatcher; }

private:
    // Returns the exception instead of throwing it, so each override ends in a visible throw and
    // needs no return value. SelectSkin, for one, reports "the fake server does not do
    // SelectSkin".
    static std::logic_error Unused(const std::string& operation) {
        return std::logic_error("the fake server does not do " + operation);
    }

    // RaiseProfileChanged fetches its event by type from this object, so a new Raise method needs
    // its event type in this list as well.
    base::Dispatcher<IMetaEvent> _dispatcher{
        "MetaServer", base::EventTypes<SkinAppliedEvent, SkinChangedEvent, SkinCategoryChangedEvent,
                                       ProfileChangedEvent, PersonalityChangedEvent>{}};
};

} // namespace rules::testing
