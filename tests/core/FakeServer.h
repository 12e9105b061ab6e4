/*
 * Stands in for the rules server with plain public state that a test sets before a call and reads
 * after it. LoadConfig and Initialize copy the `next...` fields into the live `config` and
 * `profile`, and the accessors hand out pointers into those live copies. Initialize can be held at
 * a gate or made to fail, so a caller can be watched while it waits and when starting goes wrong.
 * The remaining operations throw a logic_error that names them, so an unexpected call shows up as
 * a clear message.
 */
#pragma once

#include "base/CompletionSource.h"
#include "rules/server/IServer.h"

#include <exception>
#include <optional>
#include <stdexcept>
#include <string>

namespace core::doubles {

/// A rules server that holds a catalogue and a profile in memory. Initialize takes them in (or fails), optionally
/// after a gate opens; IncreaseSessionCount raises the count at once. Every other operation is not expected.
class FakeServer final : public rules::IServer {
public:
    /// What Initialize loads.
    rules::MetaConfig nextConfig;
    // Copied on Initialize, not referenced: a change made here afterwards stays invisible until
    // the next Initialize, and session counts raised on the live profile do not flow back.
    rules::Profile nextProfile;
    /// Makes Initialize fail instead.
    std::exception_ptr initializeError;
    /// When set, Initialize waits for it first.
    std::optional<base::CompletionSource<>> initializeGate;
    // Counts calls, not successes: it goes up even when there is no profile yet and the call then
    // fails.
    int sessionCountIncreases = 0;

    // Empty until LoadConfig or Initialize has run, which is what makes Config() answer null
    // before that.
    std::optional<rules::MetaConfig> config;
    // Filled by Initialize alone, so after a mere LoadConfig there is a catalogue but still no
    // profile.
    std::optional<rules::Profile> profile;
    bool running = false;

    // The pointer leads into the optional. A repeated Initialize assigns over the same object, so
    // a pointer kept by a caller stays usable but shows the new contents; resetting the optional
    // would leave it dangling.
    const rules::Profile* Profile() const override { return profile ? &*profile : nullptr; }
    const rules::MetaConfig* Config() const override { return config ? &*config : nullptr; }
    bool IsRunning() const override { return running; }

    // Loads the catalogue alone: it looks at neither the gate nor the error, and leaves `profile`
    // and `running` as they are. The caller gets a copy of its own.
    base::Task<rules::MetaConfig> LoadConfig() override {
        config = nextConfig;
        co_return *config;
    }
    base::Task<> Initialize() override {
        // The gate is looked at once, on entry, so it has to be set before the call. Without one,
        // nothing here suspends.
        if (initializeGate) {
            co_await initializeGate->Task();
        }
        // Checked after the gate, so a test may set the error while the caller is already waiting.
        // Throwing before the assignments leaves config, profile and `running` untouched; a null
        // pointer means success.
        if (initializeError) {
            std::rethrow_exception(initializeError);
        }
        // Read only now, so the values that count are those in place when the gate opens, not when
        // the call was made.
        config = nextConfig;
        profile = nextProfile;
        running = true;
    }
    base::Task<> IncreaseSessionCount() override {
        ++sessionCountIncreases;
        // Throws std::bad_optional_access when Initialize has not filled the profile.
        rules::Profile& live = profile.value();
        // A profile may come without its info block. It is created here so that the first increase
        // has something to raise; an existing block keeps its other values.
        if (!live.info) {
            live.info.emplace();
        }
        ++live.info->sessionCount;
        co_return;
    }

    // This and the operations below are ordinary functions, not coroutines, as they contain no
    // co_await or co_return. The exception therefore leaves the call itself, and no task is handed
    // back that could carry it.
    base::Task<> SelectSkin(std::string, std::string) override { throw Unused("SelectSkin"); }
    base::Task<> SelectSkinCategory(std::string, std::string) override { throw Unused("SelectSkinCategory"); }
    base::Task<rules::ApplySkinResponseType> ApplySkin(std::string, std::string) override { throw Unused("ApplySkin"); }
    base::Task<rules::ApplySkinResponseType> TakeOffSkin(std::string, std::string) override {
        throw Unused("TakeOffSkin");
    }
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
    base::Task<std::int64_t> GetBalance(rules::CurrencyId) override { throw Unused("GetBalance"); }
    base::Task<> ChangeCharacterPersonality(std::string, std::string, std::string, std::string, std::int32_t) override {
        throw Unused("ChangeCharacterPersonality");
    }
    base::Task<> AddCompletedKeyDecision(std::string, std::string) override { throw Unused("AddCompletedKeyDecision"); }
    std::vector<std::string> GetUnopenedDecisions(const std::string&) override { throw Unused("GetUnopenedDecisions"); }
    base::Task<bool> CheckDecision(std::string) override { throw Unused("CheckDecision"); }
    base::Task<rules::ItemList> TakeDailyReward() override { throw Unused("TakeDailyReward"); }
    base::Task<rules::ItemList> TakeEndEpisodeReward(std::string, std::string, bool) override {
        throw Unused("TakeEndEpisodeReward");
    }
    base::Task<> MarkHintAsShown(std::string) override { throw Unused("MarkHintAsShown"); }
    base::Task<rules::PurchaseResponse> Purchase(std::string, std::optional<std::string>) override {
        throw Unused("Purchase");
    }
    base::Task<> UnlockEpisode(std::string, std::string) override { throw Unused("UnlockEpisode"); }
    base::Task<> ResetProgressToEpisode(std::string, std::string, std::string) override {
        throw Unused("ResetProgressToEpisode");
    }
    base::Task<> DecreaseDailyRewardsWaitingTime() override { throw Unused("DecreaseDailyRewardsWaitingTime"); }
    base::Task<> CheckDailyReward() override { throw Unused("CheckDailyReward"); }
    base::Task<> SetCurrencyCheat(rules::CurrencyId, std::int32_t) override { throw Unused("SetCurrencyCheat"); }
    base::Task<> UnlockAllEpisodesCheat() override { throw Unused("UnlockAllEpisodesCheat"); }

protected:
    // The operations above publish nothing through this dispatcher: IncreaseSessionCount changes
    // the profile without sending a ProfileChangedEvent.
    base::Dispatcher<rules::IMetaEvent>& MetaDispatcher() override { return _dispatcher; }

private:
    // Builds the error without throwing it. The `throw` stays in each operation, which lets those
    // with a return type end without a return statement.
    static std::logic_error Unused(const std::string& operation) {
        return std::logic_error("the fake server does not do " + operation);
    }

    base::Dispatcher<rules::IMetaEvent> _dispatcher{"MetaServer", base::EventTypes<rules::ProfileChangedEvent>{}};
};

} // namespace core::doubles
