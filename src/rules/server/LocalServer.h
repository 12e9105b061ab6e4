#pragma once

#include "base/IWallClock.h"
#include "base/LifetimeBound.h"
#include "rules/server/IServer.h"

namespace rules {

class IPlayerProfileManager;
class IMetaConfigCreator;
class IEpisodeProgressResetter;
class ITimeProvider;
class IDailyRewardConfig;
class IReceiptValidator;

/// The rules server of the device: owns the one live profile and the catalogue, applies every rule in memory,
/// saves the whole profile after each change and announces changes on "MetaServer".
///
/// It lives for the whole run; should it die first, an operation still waiting for its save ends as cancelled
/// there, while the save itself goes on.
class LocalServer final : public IServer, public base::LifetimeBound {
public:
    /// Without a receipt validator every store receipt is refused.
    LocalServer(IPlayerProfileManager& profileManager, IMetaConfigCreator& configCreator,
                IEpisodeProgressResetter& episodeProgressResetter, ITimeProvider& timeProvider,
                const IDailyRewardConfig& dailyRewardConfig, base::IRandom& random, const base::IWallClock& wallClock,
                const IReceiptValidator* receiptValidator = nullptr);

    const protomodel::player::Profile* Profile() const override { return _profile ? &*_profile : nullptr; }
    const protomodel::config::MetaConfig* Config() const override { return _config ? &*_config : nullptr; }
    bool IsRunning() const override { return _isRunning; }

    base::Task<MetaConfig> LoadConfig() override;
    base::Task<> Initialize() override;

    base::Task<> SelectSkin(std::string skinId, std::string characterId) override;
    base::Task<> SelectSkinCategory(std::string categoryId, std::string characterId) override;
    base::Task<ApplySkinResponseType> ApplySkin(std::string skinId, std::string characterId) override;
    base::Task<ApplySkinResponseType> TakeOffSkin(std::string skinId, std::string characterId) override;

    base::Task<bool> PurchaseChoice(std::string paidAnswerId) override;
    base::Task<> SavePlayerName(std::string storyId, std::string playerName) override;
    base::Task<> SaveStoryProgress(std::string storyId, std::string scriptName) override;
    base::Task<> MarkEpisodeProgress(std::string episodeId, float progress) override;
    base::Task<> MarkCompletedStory(std::string storyId) override;
    base::Task<> AddAvailableEpisode(std::string currentStory, std::string currentEpisode) override;
    base::Task<> ChangeConfigReputation(std::string mainCharacterId, std::string characterId,
                                        std::int32_t valueChange) override;
    base::Task<std::int32_t> GetReputationValue(std::string mainCharacterId, std::string characterId) override;
    base::Task<std::int64_t> GetBalance(CurrencyId currency) override;
    base::Task<> ChangeCharacterPersonality(std::string characterId, std::string storyId, std::string episodeId,
                                            std::string personalityId, std::int32_t changeValue) override;
    base::Task<> AddCompletedKeyDecision(std::string decisionId, std::string episodeId) override;
    std::vector<std::string> GetUnopenedDecisions(const std::string& episodeId) override;
    base::Task<bool> CheckDecision(std::string decisionId) override;
    base::Task<ItemList> TakeDailyReward() override;
    base::Task<ItemList> TakeEndEpisodeReward(std::string storyId, std::string episodeId, bool isDoubleReward) override;
    base::Task<> MarkHintAsShown(std::string id) override;
    base::Task<PurchaseResponse> Purchase(std::string shopItemId, std::optional<std::string> receipt) override;
    base::Task<> UnlockEpisode(std::string storyId, std::string episodeId) override;
    base::Task<> IncreaseSessionCount() override;
    base::Task<> ResetProgressToEpisode(std::string resetFromEpisodeId, std::string resetToEpisodeId,
                                        std::string storyId) override;
    base::Task<> DecreaseDailyRewardsWaitingTime() override;
    base::Task<> CheckDailyReward() override;
    base::Task<> SetCurrencyCheat(CurrencyId currencyId, std::int32_t value) override;
    base::Task<> UnlockAllEpisodesCheat() override;

protected:
    base::Dispatcher<IMetaEvent>& MetaDispatcher() override { return _dispatcher; }

private:
    rules::Profile& LiveProfile() { return _profile.value(); }
    const MetaConfig& LiveConfig() const { return _config.value(); }

    /// Saves the whole profile; answers whether it reached the disk.
    base::Task<bool> Save();
    /// Raises SkinAppliedEvent, waits for its listeners, then saves.
    base::Task<> AnnounceSkinAndSave(std::string skinId, std::string characterId);
    /// Starts the dispatch of ProfileChangedEvent without waiting for it.
    void RaiseProfileChanged();
    /// Parses and grants an item text; a grant that fails leaves the profile as it was before the snapshot.
    ItemList GrantItemText(const std::string& itemText);
    bool TryAddDailyReward();

    base::Dispatcher<IMetaEvent> _dispatcher;
    std::optional<rules::Profile> _profile;
    std::optional<MetaConfig> _config;
    bool _isRunning = false;
    IPlayerProfileManager& _profileManager;
    IMetaConfigCreator& _configCreator;
    IEpisodeProgressResetter& _episodeProgressResetter;
    ITimeProvider& _timeProvider;
    const IDailyRewardConfig& _dailyRewardConfig;
    base::IRandom& _random;
    const base::IWallClock& _wallClock;
    const IReceiptValidator* _receiptValidator;
};

} // namespace rules
