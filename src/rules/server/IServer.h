#pragma once

#include "base/Dispatcher.h"
#include "base/Task.h"
#include "rules/Messages.h"
#include "rules/items/Item.h"
#include "rules/server/MetaEvents.h"
#include "rules/server/PurchaseResponse.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace rules {

/// The rules server: every change to the player profile is one of its operations.
///
/// An operation makes its whole change to the profile in memory before its first wait, so a caller that does not
/// await it already sees the change; its task completes after the whole profile was saved. The profile and the
/// catalogue are handed out by reference and never change outside these operations. Every operation other than the
/// getters and the subscriptions is called only after Initialize has completed.
class IServer {
public:
    virtual ~IServer() = default;

    /// The live profile; none until initialisation completes.
    virtual const protomodel::player::Profile* Profile() const = 0;
    /// The catalogue; none until it has loaded.
    virtual const protomodel::config::MetaConfig* Config() const = 0;
    virtual bool IsRunning() const = 0;

    virtual base::Task<protomodel::config::MetaConfig> LoadConfig() = 0;
    /// Loads the catalogue, then the profile (or creates and saves a new one); fails with their errors.
    virtual base::Task<> Initialize() = 0;

    /// Subscriptions to the meta events on "MetaServer", keyed by the listener.
    template <typename Event, typename Listener, typename Handler>
    void Subscribe(Listener&& listener, Handler&& handler) {
        MetaDispatcher().template Subscribe<Event>(std::forward<Listener>(listener), std::forward<Handler>(handler));
    }
    template <typename Event, typename Listener> void Unsubscribe(Listener&& listener) {
        MetaDispatcher().template UnsubscribeListener<Event>(std::forward<Listener>(listener));
    }
    template <typename Listener> void UnsubscribeListener(Listener&& listener) {
        MetaDispatcher().UnsubscribeListener(std::forward<Listener>(listener));
    }

    /// Previews of the customisation screen; they change and save nothing.
    virtual base::Task<> SelectSkin(std::string skinId, std::string characterId) = 0;
    virtual base::Task<> SelectSkinCategory(std::string categoryId, std::string characterId) = 0;
    /// Success, AlreadyApplied, or Failed for a skin that is unknown, another character's or not owned.
    virtual base::Task<ApplySkinResponseType> ApplySkin(std::string skinId, std::string characterId) = 0;
    /// Success, or Failed for a skin that is not the applied skin of its type.
    virtual base::Task<ApplySkinResponseType> TakeOffSkin(std::string skinId, std::string characterId) = 0;

    /// Pays a paid answer in soft currency; false when the balance is short.
    virtual base::Task<bool> PurchaseChoice(std::string paidAnswerId) = 0;
    virtual base::Task<> SavePlayerName(std::string storyId, std::string playerName) = 0;
    virtual base::Task<> SaveStoryProgress(std::string storyId, std::string scriptName) = 0;
    virtual base::Task<> MarkEpisodeProgress(std::string episodeId, float progress) = 0;
    virtual base::Task<> MarkCompletedStory(std::string storyId) = 0;
    /// Makes the episode after the given one available; fails when the profile has no entry for the story.
    virtual base::Task<> AddAvailableEpisode(std::string currentStory, std::string currentEpisode) = 0;
    virtual base::Task<> ChangeConfigReputation(std::string mainCharacterId, std::string characterId,
                                                std::int32_t valueChange) = 0;
    /// Already complete when it returns; 0 for a pair never set.
    virtual base::Task<std::int32_t> GetReputationValue(std::string mainCharacterId, std::string characterId) = 0;
    virtual base::Task<std::int64_t> GetBalance(CurrencyId currency) = 0;
    virtual base::Task<> ChangeCharacterPersonality(std::string characterId, std::string storyId, std::string episodeId,
                                                    std::string personalityId, std::int32_t changeValue) = 0;
    virtual base::Task<> AddCompletedKeyDecision(std::string decisionId, std::string episodeId) = 0;
    /// The episode's key decisions not taken yet, in catalogue order.
    virtual std::vector<std::string> GetUnopenedDecisions(const std::string& episodeId) = 0;
    /// Whether the decision was taken in any episode.
    virtual base::Task<bool> CheckDecision(std::string decisionId) = 0;
    /// The calendar reward of the day, at most one a day.
    virtual base::Task<ItemList> TakeDailyReward() = 0;
    /// The reward for finishing an episode, granted once per episode.
    virtual base::Task<ItemList> TakeEndEpisodeReward(std::string storyId, std::string episodeId,
                                                      bool isDoubleReward) = 0;
    virtual base::Task<> MarkHintAsShown(std::string id) = 0;
    /// Buys a shop item: with currency when it names no product, else with a store receipt valid for its product.
    virtual base::Task<PurchaseResponse> Purchase(std::string shopItemId, std::optional<std::string> receipt) = 0;
    virtual base::Task<> UnlockEpisode(std::string storyId, std::string episodeId) = 0;
    virtual base::Task<> IncreaseSessionCount() = 0;
    virtual base::Task<> ResetProgressToEpisode(std::string resetFromEpisodeId, std::string resetToEpisodeId,
                                                std::string storyId) = 0;
    /// One watched ad takes hours off the wait for the next ticket, granting it when that makes it due.
    virtual base::Task<> DecreaseDailyRewardsWaitingTime() = 0;
    /// Grants the daily ticket when it is due; saves only then.
    virtual base::Task<> CheckDailyReward() = 0;
    virtual base::Task<> SetCurrencyCheat(CurrencyId currencyId, std::int32_t value) = 0;
    virtual base::Task<> UnlockAllEpisodesCheat() = 0;

protected:
    virtual base::Dispatcher<IMetaEvent>& MetaDispatcher() = 0;
};

} // namespace rules
