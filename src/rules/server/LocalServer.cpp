/*
 * Runs the player's operations on a profile held in memory and writes the whole profile through
 * the profile manager. Initialize must complete first, as it fills the catalogue and the live
 * profile that the operations work on. A typical operation looks up its ids, changes the live
 * profile before its first co_await, then awaits Save and raises an event for listeners.
 * Operations that grant items share GrantItemText and hold a ProfileRollback around it, so an
 * exception during the grant leaves the profile as it was. The daily ticket takes its own path
 * through TryAddDailyReward, which reports whether it granted anything.
 */
#include "rules/server/LocalServer.h"

#include "base/Log.h"
#include "base/Ticks.h"
#include "model/ProfileExt.h"
#include "rules/Maps.h"
#include "rules/Saturating.h"
#include "rules/catalogue/IMetaConfigCreator.h"
#include "rules/items/CurrencyItem.h"
#include "rules/items/ItemParser.h"
#include "rules/profile/IPlayerProfileManager.h"
#include "rules/profile/ProfileModifiers.h"
#include "rules/server/IDailyRewardConfig.h"
#include "rules/server/IEpisodeProgressResetter.h"
#include "rules/server/IReceiptValidator.h"
#include "rules/server/ITimeProvider.h"

#include <algorithm>

namespace rules {
namespace {

constexpr std::int64_t TicksPerHour = base::Ticks::PerHour;
constexpr std::int64_t TicksPerDay = base::Ticks::PerDay;
/// How many granted store transactions the profile remembers. The store confirms a purchase as soon as its grant
/// is saved, so only the few that a stop left unconfirmed can come back; the bound keeps the profile small.
constexpr std::size_t MaxGrantedTransactions = 100;

// Gives a readable name for the log. A value outside the three names is printed as its number, so
// 7 gives "7" instead of reading past the array.
std::string CurrencyName(CurrencyId currency) {
    const auto value = static_cast<std::int32_t>(currency);
    static constexpr std::string_view Names[] = {"None", "Soft", "Hard"};
    return value >= 0 && value < 3 ? std::string(Names[value]) : std::to_string(value);
}

bool Holds(const std::vector<std::string>& list, const std::string& id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}

// Puts the profile back as it was when the guard was made, unless the change was committed.
class ProfileRollback {
public:
    // Copies the whole profile up front, so undoing needs no knowledge of what was changed. The
    // profile must outlive the guard, and references into its contents must not be used after an
    // undo, which replaces them.
    explicit ProfileRollback(Profile& profile) : _profile(profile), _before(profile) {}
    ~ProfileRollback() {
        // This also covers early returns and exceptions. In a coroutine it runs when the body is
        // left, before the awaiting caller resumes.
        if (!_committed) {
            _profile = std::move(_before);
        }
    }
    ProfileRollback(const ProfileRollback&) = delete;
    ProfileRollback& operator=(const ProfileRollback&) = delete;
    // Call this before the operation's first wait; otherwise a later undo would also wipe out
    // changes that other operations made in the meantime.
    void Commit() { _committed = true; }

private:
    Profile& _profile;
    Profile _before;
    bool _committed = false;
};

} // namespace

// receiptValidator may be null. Purchase then refuses items that name a product, while items
// priced in currency can still be bought.
LocalServer::LocalServer(IPlayerProfileManager& profileManager, IMetaConfigCreator& configCreator,
                         IEpisodeProgressResetter& episodeProgressResetter, ITimeProvider& timeProvider,
                         const IDailyRewardConfig& dailyRewardConfig, base::IRandom& random,
                         const base::IWallClock& wallClock, const IReceiptValidator* receiptValidator)
    : _dispatcher("MetaServer", base::EventTypes<SkinAppliedEvent, SkinChangedEvent, SkinCategoryChangedEvent,
                                                 ProfileChangedEvent, PersonalityChangedEvent>{}),
      _profileManager(profileManager), _configCreator(configCreator), _episodeProgressResetter(episodeProgressResetter),
      _timeProvider(timeProvider), _dailyRewardConfig(dailyRewardConfig), _random(random), _wallClock(wallClock),
      _receiptValidator(receiptValidator) {}

// The result is what the profile manager reports for the save. Purchase passes it on as
// savedToDisk; the other operations await the save and drop the result.
base::Task<bool> LocalServer::Save() {
    co_return co_await _profileManager.SaveAsync(LiveProfile());
}

// The event is started but not awaited, so an operation does not wait for the listeners to finish.
void LocalServer::RaiseProfileChanged() {
    base::Forget(_dispatcher.Invoke(_dispatcher.Get<ProfileChangedEvent>()));
}

// Parses the text against the catalogue and adds the items straight to the live profile, returning
// the list that AddItems gives back. A throw halfway could leave part of the items in place, so
// callers hold a ProfileRollback and commit it after this returns.
ItemList LocalServer::GrantItemText(const std::string& itemText) {
    const auto items = ItemParser::Parse(itemText, &LiveConfig());
    return ItemParser::AddItems(items, LiveProfile(), LiveConfig(), _random);
}

// Builds a catalogue and hands it to the caller. Initialize is what stores one for the operations,
// so calling this alone does not replace the live catalogue.
base::Task<MetaConfig> LocalServer::LoadConfig() {
    base::log::Info("[LocalServer] Loading config");
    MetaConfig config = co_await _configCreator.Create();
    base::log::Info("[LocalServer] Loaded config");
    co_return std::move(config);
}

base::Task<> LocalServer::Initialize() {
    // The catalogue has to be in place first, as both loading and creating a profile take it.
    _config.emplace(co_await LoadConfig());
    auto profile = co_await _profileManager.LoadAsync(*_config);
    if (!profile) {
        profile.emplace(co_await _profileManager.CreateProfile(*_config));
    }
    // The profile is published and the running flag set after the last wait. An error while
    // loading or creating leaves the method earlier, and neither is touched.
    _profile.emplace(std::move(*profile));
    _isRunning = true;
}

// The ids travel in the event alone. Unlike in RaiseProfileChanged, the invocation is awaited, so
// its errors reach the caller.
base::Task<> LocalServer::SelectSkin(std::string skinId, std::string characterId) {
    auto* event = _dispatcher.Get<SkinChangedEvent>();
    event->Set(std::move(skinId), std::move(characterId));
    co_await _dispatcher.Invoke(event);
}

base::Task<> LocalServer::SelectSkinCategory(std::string categoryId, std::string characterId) {
    auto* event = _dispatcher.Get<SkinCategoryChangedEvent>();
    event->Set(std::move(categoryId), std::move(characterId));
    co_await _dispatcher.Invoke(event);
}

// The shared end of ApplySkin and TakeOffSkin, called once the profile has changed. Both raise the
// same event with the same two ids, so a listener has to look at appliedSkins to learn whether the
// skin went on or came off. The event is awaited before the save starts.
base::Task<> LocalServer::AnnounceSkinAndSave(std::string skinId, std::string characterId) {
    auto* event = _dispatcher.Get<SkinAppliedEvent>();
    event->skinId = std::move(skinId);
    event->characterId = std::move(characterId);
    co_await _dispatcher.Invoke(event);
    co_await Save();
}

base::Task<ApplySkinResponseType> LocalServer::ApplySkin(std::string skinId, std::string characterId) {
    auto& profile = LiveProfile();
    const auto* skin = LiveConfig().skins.TryGet(skinId);
    // A skin is owned when the inventory lists it under this character. A missing inventory or
    // character entry gives null here and ends in Failed below.
    const auto* owned = (skin && profile.inventory) ? profile.inventory->availableSkins.TryGet(characterId) : nullptr;
    if (!skin || skin->characterId != characterId || !owned || !Holds(owned->skins, skinId)) {
        co_return ApplySkinResponseType::Failed;
    }
    auto& applied = Maps::GetOrAdd(profile.appliedSkins, characterId).skins;
    if (const auto* current = applied.TryGet(skin->typeId); current && *current == skinId) {
        co_return ApplySkinResponseType::AlreadyApplied;
    }
    // One skin is worn per type, so this replaces the previous one: with A applied, applying B of
    // the same type leaves just B. Skins of other types stay on.
    applied.Set(skin->typeId, skinId);
    co_await AnnounceSkinAndSave(std::move(skinId), std::move(characterId));
    co_return ApplySkinResponseType::Success;
}

base::Task<ApplySkinResponseType> LocalServer::TakeOffSkin(std::string skinId, std::string characterId) {
    auto& profile = LiveProfile();
    const auto* skin = LiveConfig().skins.TryGet(skinId);
    auto* applied = profile.appliedSkins.TryGet(characterId);
    auto* current = (skin && applied) ? applied->skins.TryGet(skin->typeId) : nullptr;
    if (!skin || skin->characterId != characterId || !current || *current != skinId) {
        co_return ApplySkinResponseType::Failed;
    }
    // The type's entry stays, with an empty id. Taking the same skin off again then fails the
    // comparison above, while ApplySkin sees a different id and can put the skin back on.
    current->clear();
    co_await AnnounceSkinAndSave(std::move(skinId), std::move(characterId));
    co_return ApplySkinResponseType::Success;
}

base::Task<bool> LocalServer::PurchaseChoice(std::string paidAnswerId) {
    const std::int64_t cost = LiveConfig().paidAnswers.At(paidAnswerId).cost;
    auto& balance = LiveProfile().currencies.At(static_cast<std::int32_t>(CurrencyId::Soft));
    // A balance equal to the cost is enough: 30 against a cost of 30 leaves 0, while 29 is refused
    // with nothing changed or saved.
    if (balance < cost) {
        co_return false;
    }
    balance = Saturating::Subtract(balance, cost);
    co_await Save();
    RaiseProfileChanged();
    co_return true;
}

base::Task<> LocalServer::SavePlayerName(std::string storyId, std::string playerName) {
    LiveProfile().playerCharactersNames.Set(std::move(storyId), std::move(playerName));
    co_await Save();
}

base::Task<> LocalServer::SaveStoryProgress(std::string storyId, std::string scriptName) {
    LiveProfile().storiesProgress.Set(std::move(storyId), std::move(scriptName));
    co_await Save();
}

base::Task<> LocalServer::MarkEpisodeProgress(std::string episodeId, float progress) {
    LiveProfile().episodesProgress.Set(std::move(episodeId), progress);
    co_await Save();
}

base::Task<> LocalServer::MarkCompletedStory(std::string storyId) {
    LiveProfile().storyCompletionStatus.Set(std::move(storyId), true);
    co_await Save();
}

base::Task<> LocalServer::AddAvailableEpisode(std::string currentStory, std::string currentEpisode) {
    base::log::Info("[LocalServer::AddAvailableEpisode] {} {}", currentStory, currentEpisode);
    const auto* story = LiveConfig().stories.TryGet(currentStory);
    if (!story) {
        base::log::Error("[LocalServer::AddAvailableEpisode] failed to find story with id: {}", currentStory);
        co_return;
    }
    const auto& episodes = story->episodes;
    const auto position = std::find(episodes.begin(), episodes.end(), currentEpisode);
    if (position == episodes.end()) {
        base::log::Error("[LocalServer::AddAvailableEpisode] failed to find episode {}", currentEpisode);
        co_return;
    }
    // With the episodes e1, e2 and e3, passing e2 adds e3, while passing e3 ends here without a
    // save.
    if (position + 1 == episodes.end()) {
        base::log::Info("[LocalServer::AddAvailableEpisode] last episode passed, nothing to add");
        co_return;
    }
    auto& available = LiveProfile().availableEpisodes.At(currentStory).episodes;
    // An episode can be finished more than once, and its successor must not be listed twice.
    if (!Holds(available, *(position + 1))) {
        available.push_back(*(position + 1));
    }
    co_await Save();
}

base::Task<> LocalServer::ChangeConfigReputation(std::string mainCharacterId, std::string characterId,
                                                 std::int32_t valueChange) {
    // The two ids joined, main character first, form the key: a1 and b2 use "a1b2", and the
    // reverse pair uses "b2a1". GetReputationValue has to build the key in the same way.
    auto& value = Maps::GetOrAdd(LiveProfile().reputation, mainCharacterId + characterId);
    value = Saturating::Add(value, valueChange);
    co_await Save();
}

base::Task<std::int32_t> LocalServer::GetReputationValue(std::string mainCharacterId, std::string characterId) {
    if (const auto* value = LiveProfile().reputation.TryGet(mainCharacterId + characterId)) {
        co_return *value;
    }
    base::log::Info("Character id does not exist");
    co_return 0;
}

base::Task<std::int64_t> LocalServer::GetBalance(CurrencyId currency) {
    co_return LiveProfile().currencies.At(static_cast<std::int32_t>(currency));
}

base::Task<> LocalServer::ChangeCharacterPersonality(std::string characterId, std::string storyId,
                                                     std::string episodeId, std::string personalityId,
                                                     std::int32_t changeValue) {
    base::log::Info("[LocalServer:ChangeCharacterPersonality]: starts. Character: {}; Story: {}; Episode: {}; "
                    "Personality: {}; Delta: {}",
                    characterId, storyId, episodeId, personalityId, changeValue);
    // Missing story, character and personality entries are added on the way, so a first change
    // needs no preparation.
    auto& story = Maps::GetOrAdd(LiveProfile().stories, storyId);
    auto& value =
        Maps::GetOrAdd(Maps::GetOrAdd(story.personalitiesByCharacter, characterId).personalityValues, personalityId);
    value = Saturating::Add(value, changeValue);
    const std::int32_t newValue = value;
    // The record keeps the delta, not the new value, because EpisodeProgressResetter subtracts it
    // when the episode is reset. From 2, a change of 5 gives 7, and taking the 5 back gives 2
    // again. A change without such a record would survive the reset.
    PersonalityChangeTransaction transaction;
    transaction.characterId = characterId;
    transaction.personalityId = personalityId;
    transaction.delta = changeValue;
    Maps::GetOrAdd(story.episodes, episodeId).personalityTransactions.push_back(std::move(transaction));
    // The ids are moved out from here on, so the transaction above must have taken its copies
    // already.
    auto* event = _dispatcher.Get<PersonalityChangedEvent>();
    event->characterId = std::move(characterId);
    event->personalityId = std::move(personalityId);
    event->newValue = newValue;
    base::Forget(_dispatcher.Invoke(event));
    co_await Save();
}

base::Task<> LocalServer::AddCompletedKeyDecision(std::string decisionId, std::string episodeId) {
    base::log::Info("[LocalServer::AddCompletedKeyDecision] Decision:{} Episode:{}", decisionId, episodeId);
    // Relies on the episode's entry in keyDecisions being there already. A reset empties the
    // entry's list but keeps the entry for this call.
    LiveProfile().keyDecisions.At(episodeId).decisions.push_back(std::move(decisionId));
    co_await Save();
}

std::vector<std::string> LocalServer::GetUnopenedDecisions(const std::string& episodeId) {
    const auto* taken = LiveProfile().keyDecisions.TryGet(episodeId);
    if (!taken) {
        base::log::Error("[GetUnopenedDecisions] failed to find profile key decisions by episodeId: {}", episodeId);
        return {};
    }
    const auto* episode = LiveConfig().episodes.TryGet(episodeId);
    if (!episode) {
        base::log::Error("[GetUnopenedDecisions] failed to find episode key decisions by episodeId: {}", episodeId);
        return {};
    }
    std::vector<std::string> unopened;
    // For the catalogue decisions a, b and c with b taken, the result is a and c.
    for (const auto& decision : episode->keyDecisions) {
        if (!Holds(taken->decisions, decision)) {
            unopened.push_back(decision);
        }
    }
    return unopened;
}

base::Task<bool> LocalServer::CheckDecision(std::string decisionId) {
    // Decisions are stored per episode and the caller names none, so the lists are searched until
    // one holds the id.
    for (const auto& [episodeId, taken] : LiveProfile().keyDecisions) {
        if (Holds(taken.decisions, decisionId)) {
            co_return true;
        }
    }
    co_return false;
}

base::Task<ItemList> LocalServer::TakeDailyReward() {
    auto& profile = LiveProfile();
    auto& info = profile.dailyRewardInfo.value();
    // This reward is timed by the wall clock, while the ticket in the same dailyRewardInfo runs on
    // the time provider's clock. collectedTime has to be written and compared with the wall clock.
    const std::int64_t now = base::Ticks::FromTimePoint(_wallClock.UtcNow());
    // A full 24 hours must have passed, not just a change of date: after a reward at 20:00, a call
    // at 19:00 the next day gets nothing and one at 20:00 is served.
    if (Saturating::Subtract(now, info.collectedTime) < TicksPerDay) {
        co_return ItemList{};
    }
    const auto& rewards = LiveConfig().dailyRewards;
    // Used as the zero-based index of the reward to give next: 0 gives the first entry and then
    // becomes 1. Once it reaches the size of the list, nothing more is granted.
    const std::int32_t day = info.lastCollectedDay;
    if (day < 0 || static_cast<std::size_t>(day) >= rewards.size()) {
        co_return ItemList{};
    }
    ProfileRollback rollback(profile);
    ItemList added = GrantItemText(rewards[static_cast<std::size_t>(day)].reward);
    rollback.Commit();
    auto& granted = profile.dailyRewardInfo.value();
    // The day and the time move on after the grant has succeeded, so a grant that throws can be
    // tried again.
    granted.lastCollectedDay = day + 1;
    granted.collectedTime = now;
    RaiseProfileChanged();
    co_await Save();
    co_return std::move(added);
}

base::Task<ItemList> LocalServer::TakeEndEpisodeReward(std::string storyId, std::string episodeId,
                                                       bool isDoubleReward) {
    auto& profile = LiveProfile();
    // The lookup also adds missing story and episode entries. It runs before the guard takes its
    // copy, and the At calls further down rely on those entries.
    if (Maps::GetOrAdd(Maps::GetOrAdd(profile.stories, storyId).episodes, episodeId).rewardTaken) {
        co_return ItemList{};
    }
    const auto* episodeConfig = LiveConfig().episodes.TryGet(episodeId);
    if (!episodeConfig) {
        base::log::Error("[TakeEndEpisodeReward] failed find episode config by id: {}", episodeId);
        co_return ItemList{};
    }
    ProfileRollback rollback(profile);
    ItemList added = GrantItemText(isDoubleReward ? episodeConfig->DoubleReward : episodeConfig->Reward);
    rollback.Commit();
    // Set before the first wait, so the plain and the doubled reward can never both be granted.
    profile.stories.At(storyId).episodes.At(episodeId).rewardTaken = true;
    co_await Save();
    RaiseProfileChanged();
    co_return std::move(added);
}

base::Task<> LocalServer::MarkHintAsShown(std::string id) {
    LiveProfile().viewedHints.push_back(std::move(id));
    co_await Save();
}

base::Task<PurchaseResponse> LocalServer::Purchase(std::string shopItemId, std::optional<std::string> receipt) {
    // Logs the reason and gives a default response; the result is set to Success in one place, at
    // the end of the method.
    const auto fail = [&](std::string_view reason) {
        base::log::Error("Unable to buy item {}{}", shopItemId, reason);
        return PurchaseResponse{};
    };
    if (!_profile) {
        co_return fail(": profile is null");
    }
    if (!_config) {
        co_return fail(": config is null");
    }
    const auto* item = _config->shopItems.TryGet(shopItemId);
    if (!item) {
        co_return fail(": no such item");
    }
    auto& profile = *_profile;
    // Made before any payment or record, so a return or a throw ahead of Commit gives the currency
    // back and drops the recorded transaction.
    ProfileRollback rollback(profile);
    // A product id that is empty or only whitespace means a price in currency; any other character
    // sends the purchase down the receipt path.
    const bool paidInCurrency = item->productId.find_first_not_of(" \t\n\v\f\r") == std::string::npos;
    if (paidInCurrency) {
        const auto currency = static_cast<std::int32_t>(item->currency);
        // A currency without an entry counts as a balance of 0, which still covers a price of 0.
        const auto* held = profile.currencies.TryGet(currency);
        const std::int64_t balance = held ? *held : 0;
        if (balance < item->currencyPrice) {
            base::log::Warning("Unable to buy item {}: have {}, need {} ({})", shopItemId, balance, item->currencyPrice,
                               CurrencyName(item->currency));
            co_return PurchaseResponse{};
        }
        profile.currencies.Set(currency, Saturating::Subtract<std::int64_t>(balance, item->currencyPrice));
    } else {
        const auto* product = _config->products.TryGet(item->productId);
        if (!product) {
            co_return fail(": product config not found");
        }
        // A missing receipt and a missing validator both end as no transaction, and the purchase
        // is refused.
        const auto transaction =
            receipt && _receiptValidator ? _receiptValidator->ProvenTransaction(*product, *receipt) : std::nullopt;
        if (!transaction) {
            co_return fail(": the store receipt is missing or not valid for product " + product->id);
        }
        // The same receipt can be handed in twice. Its recorded transaction id makes the second
        // attempt fail without granting the item again.
        if (model::IsTransactionGranted(profile, *transaction)) {
            co_return fail(": store transaction " + *transaction + " was granted already");
        }
        // Recorded with the grant, so that the one save holds both or neither.
        profile.grantedTransactions.push_back(*transaction);
        // New ids are appended at the back, so the oldest go first: with 101 entries the first one
        // is erased and 100 remain.
        if (profile.grantedTransactions.size() > MaxGrantedTransactions) {
            profile.grantedTransactions.erase(profile.grantedTransactions.begin(),
                                              profile.grantedTransactions.end() - MaxGrantedTransactions);
        }
    }
    PurchaseResponse response;
    response.items = GrantItemText(item->item);
    rollback.Commit();
    // Success says that the items are in the live profile. It holds even when the save fails,
    // which the caller learns from savedToDisk alone.
    response.result = PurchaseResult::Success;
    response.savedToDisk = co_await Save();
    RaiseProfileChanged();
    co_return std::move(response);
}

base::Task<> LocalServer::UnlockEpisode(std::string storyId, std::string episodeId) {
    auto& story = Maps::GetOrAdd(LiveProfile().stories, storyId);
    // Sets just the purchase flag; the episode is not added to availableEpisodes here.
    Maps::GetOrAdd(story.episodes, episodeId).purchased = true;
    co_await Save();
    RaiseProfileChanged();
}

base::Task<> LocalServer::IncreaseSessionCount() {
    // The profile must already have its info, as none is created here.
    auto& info = LiveProfile().info.value();
    info.sessionCount = Saturating::Add(info.sessionCount, 1);
    co_await Save();
}

base::Task<> LocalServer::ResetProgressToEpisode(std::string resetFromEpisodeId, std::string resetToEpisodeId,
                                                 std::string storyId) {
    // The resetter takes the target episode first and the starting episode second, the reverse of
    // this method's own parameters. Both are strings, so a swap would compile unnoticed.
    _episodeProgressResetter.ResetProgressToEpisode(resetToEpisodeId, resetFromEpisodeId, storyId, LiveProfile(),
                                                    LiveConfig());
    co_await Save();
}

// Grants the ticket once its ready time has come and returns whether it did. The change event is
// raised here, but saving is left to the callers.
bool LocalServer::TryAddDailyReward() {
    auto& profile = LiveProfile();
    if (!profile.dailyRewardInfo) {
        profile.dailyRewardInfo.emplace();
    }
    auto& info = *profile.dailyRewardInfo;
    const std::int64_t now = base::Ticks::FromTimePoint(_timeProvider.GetCurrentServerTime());
    // The ready time itself already counts as due.
    if (now < info.rewardReadyTime) {
        return false;
    }
    auto& tickets = profile.currencies.At(static_cast<std::int32_t>(CurrencyId::Hard));
    tickets = Saturating::Add<std::int64_t>(tickets, _dailyRewardConfig.TicketsRewardAmount());
    // The next ticket counts from this grant, so a ticket taken late does not shorten the next wait.
    const auto cooldown = Saturating::Multiply<std::int64_t>(_dailyRewardConfig.CooldownHours(), TicksPerHour);
    info.rewardReadyTime = Saturating::Add(now, cooldown);
    RaiseProfileChanged();
    return true;
}

base::Task<> LocalServer::CheckDailyReward() {
    if (TryAddDailyReward()) {
        co_await Save();
    }
}

base::Task<> LocalServer::DecreaseDailyRewardsWaitingTime() {
    auto& profile = LiveProfile();
    if (!profile.dailyRewardInfo) {
        profile.dailyRewardInfo.emplace();
    }
    auto& info = *profile.dailyRewardInfo;
    const auto skip = Saturating::Multiply<std::int64_t>(_dailyRewardConfig.SkipHoursForAd(), TicksPerHour);
    // With a skip of 2 hours, a ticket ready at 18:00 becomes ready at 16:00. If it is 16:30 now,
    // the call below grants it and the next wait starts from 16:30.
    info.rewardReadyTime = Saturating::Subtract(info.rewardReadyTime, skip);
    TryAddDailyReward();
    // Saved whether or not a ticket came due, as the shortened wait has to be kept too.
    co_await Save();
}

base::Task<> LocalServer::SetCurrencyCheat(CurrencyId currencyId, std::int32_t value) {
    // Replaces the balance instead of adding to it: 50 on a balance of 200 leaves 50.
    LiveProfile().currencies.Set(static_cast<std::int32_t>(currencyId), value);
    co_await Save();
    RaiseProfileChanged();
}

base::Task<> LocalServer::UnlockAllEpisodesCheat() {
    // The modifier finishes its whole pass without waiting, so the save that follows holds all the
    // added episodes.
    ProfileModifiers::UnlockAllEpisodesCheat(LiveProfile(), LiveConfig());
    co_await Save();
    RaiseProfileChanged();
}

} // namespace rules
