/*
 * Drives the local server through its operations with fakes around it and checks the answer, the
 * live profile, the events and the saves. An operation changes the profile in memory and hands it
 * to the fake profile manager, which keeps each save in a list and can hold saves back or report
 * them as failed. The length of that list places an event before or after a save. Start must run
 * before a test uses the server; it also empties the list, so counts begin at 0.
 */
#include "rules/server/LocalServer.h"

#include "../FakeServices.h"
#include "../RulesTestSupport.h"
#include "base/FrameClock.h"
#include "base/Listener.h"
#include "base/MainLoop.h"
#include "base/ManualWallClock.h"
#include "rules/items/ItemGrantError.h"
#include "rules/profile/IProfileStorage.h"
#include "rules/profile/LocalProfileManager.h"
#include "rules/profile/ProfileMigration.h"
#include "rules/profile/StandardProfileMode.h"
#include "rules/server/EpisodeProgressResetter.h"
#include "rules/server/IReceiptValidator.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace rules {
namespace {

using testing::Draws;
using testing::FakeConfigCreator;
using testing::FakeDailyRewardConfig;
using testing::FakeProfileManager;
using testing::FakeTerms;
using testing::FakeTimeProvider;
using ::testing::HasSubstr;
using testing::LogCapture;
using testing::TinyCatalogue;
using Texts = std::vector<std::string>;

// Stands in for a disk. The profile builder below cannot be constructed without a storage, and the
// tests use it only to build new profiles.
class NoStorage final : public IProfileStorage {
public:
    base::Task<bool> SaveAsync(const Profile&) override { co_return true; }
    base::Task<std::optional<Profile>> LoadAsync() override { co_return std::nullopt; }
    base::Task<bool> Drop() override { co_return true; }
};

/// Takes "receipt for PRODUCT" as proof of transaction "t1", and "receipt for PRODUCT of T" as proof of T.
class AcceptReceipt final : public IReceiptValidator {
public:
    std::optional<std::string> ProvenTransaction(const ProductConfig& product,
                                                 std::string_view receipt) const override {
        // The text carries the id of the store product, popcorn_pack for the shop item popcorn, so
        // a receipt for one product proves nothing for another.
        const std::string valid = "receipt for " + product.id;
        if (receipt == valid) {
            return "t1";
        }
        if (receipt.starts_with(valid + " of ")) {
            // The 4 is the length of " of ": "receipt for popcorn_pack of t7" gives "t7".
            return std::string(receipt.substr(valid.size() + 4));
        }
        return std::nullopt;
    }
};

/// Remembers every meta event it is sent, with how many saves had completed by then.
class Recorder : public base::Listener {
public:
    // Filled by the handlers that Record subscribes. Tests with handlers of their own use the
    // object merely as the owner of the subscription.
    std::vector<std::string> events;
};

// Does not run the main loop: the task must have ended already, which with these fakes means that
// no save is being held. If the task failed, Result throws its error.
template <typename T> T Await(base::Task<T> task) {
    EXPECT_TRUE(task.IsDone()) << "the operation waits on something the test does not release";
    return task.Result();
}

class LocalServerTest : public ::testing::Test {
protected:
    // Builds one catalogue for all tests and connects the fakes. Amounts are written as
    // currency#count, so soft#100 is 100 of the soft currency.
    LocalServerTest() {
        catalogue.Character("KQ", true, {"Brave"}).Character("Melanie", false, {}, 5);
        catalogue.Story("School", "KQ", {"e1", "e2", "e3"}).Story("Movie", "KQ", {"m1"});
        catalogue.Skin("kq_ponytail", "KQ", "Hair", true).Skin("kq_bob", "KQ", "Hair").Skin("kq_gala", "KQ", "Outfit");
        catalogue.Skin("mel_hair", "Melanie", "Hair", true).Skin("kq_paid", "KQ", "Hair", false, "paid_look");
        // kq_paid is tied to this shop item, so it cannot be worn before it is bought.
        catalogue.ShopItem("paid_look", "kq_paid", CurrencyId::Soft, 40);
        catalogue.ShopItem("popcorn", "soft#100", CurrencyId::None, 0, "popcorn_pack");
        catalogue.ShopItem("ticket_for_soft", "hard#1", CurrencyId::Soft, 30);
        // Grants soft#5 and then the list "loop", whose single entry is the list itself. The grant
        // therefore breaks after part of it has been given.
        catalogue.ShopItem("broken_bundle", "soft#5, loop", CurrencyId::Soft, 30);
        catalogue.List("loop", ItemListConfig::ItemListType::Simple, {testing::Entry("loop")});
        PaidAnswerConfig answer;
        answer.id = "e1_paid";
        answer.cost = 20;
        catalogue.config.paidAnswers.Add("e1_paid", answer);
        catalogue.config.episodes.At("e1").keyDecisions = {"a", "b", "c"};
        DailyRewardConfig daily;
        daily.reward = "soft#7";
        catalogue.config.dailyRewards.push_back(daily);
        // The creator gets a copy, so a test that edits the catalogue later must assign it again
        // and initialise another server for the edit to count.
        configCreator.config = catalogue.config;
        // A new profile is built by the real manager from the same catalogue, so the tests start
        // from what a first run would produce.
        profiles.create = [this](const MetaConfig& config) { return builder.BuildProfile(config); };
    }

    // Initialising saves the new profile once; without the clear, the counts in the tests would be
    // one too high.
    void Start() {
        Await(server.Initialize());
        profiles.saved.clear();
    }

    // The server hands out its profile as const. The cast lets a test set up a state directly,
    // without an event or a save.
    Profile& Live() { return const_cast<Profile&>(*server.Profile()); }
    std::int64_t Balance(CurrencyId currency) { return server.Profile()->currencies.At(static_cast<int>(currency)); }

    // The text is composed when the event arrives: "changed after 1 saves" means the save had
    // completed first, "after 0 saves" that the event came before it.
    template <typename Event> void Record(std::string name) {
        server.Subscribe<Event>(recorder, [this, name](Event&) {
            recorder.events.push_back(name + " after " + std::to_string(profiles.saved.size()) + " saves");
        });
    }

    TinyCatalogue catalogue;
    FakeTerms terms;
    FakeTimeProvider time;
    FakeDailyRewardConfig rewards;
    FakeConfigCreator configCreator;
    FakeProfileManager profiles;
    ProfileMigration migration;
    StandardProfileMode mode;
    NoStorage noStorage;
    // Takes references to members declared above it, as the server does further down, so their
    // order in the class has to stay.
    LocalProfileManager builder{migration, mode, noStorage, time, terms};
    EpisodeProgressResetter resetter;
    Draws draws;
    // Starts at the same moment as the time provider but moves on its own: the ticket tests set
    // time.nowTicks, the calendar test advances this clock.
    base::ManualWallClock wallClock{base::Ticks::ToTimePoint(time.nowTicks)};
    AcceptReceipt receipts;
    // The validator is the last and optional argument; servers built without it in the tests
    // refuse every store receipt.
    LocalServer server{profiles, configCreator, resetter, time, rewards, draws, wallClock, &receipts};
    Recorder recorder;
};

TEST_F(LocalServerTest, InitializeCreatesAndSavesANewProfileBeforeRunning) {
    // With the save held, initialising stops half way: the catalogue is there already, but neither
    // the profile nor the running state shows until the save completes.
    profiles.holdSaves = true;
    auto initialize = server.Initialize();
    EXPECT_NE(server.Config(), nullptr);
    EXPECT_FALSE(server.IsRunning());
    EXPECT_EQ(server.Profile(), nullptr);
    profiles.ReleaseSave();
    Await(std::move(initialize));
    EXPECT_TRUE(server.IsRunning());
    ASSERT_NE(server.Profile(), nullptr);
    EXPECT_EQ(profiles.saved.size(), 1u);
    EXPECT_EQ(profiles.saved[0], *server.Profile());
}

TEST_F(LocalServerTest, InitializeUsesTheStoredProfileAndFailsWithoutACatalogue) {
    profiles.stored = builder.BuildProfile(catalogue.config);
    // 555 differs from the 100 of a new profile, so the balance shows which of the two was used.
    profiles.stored->currencies.Set(1, 555);
    Start();
    EXPECT_EQ(Balance(CurrencyId::Soft), 555);

    LocalServer second{profiles, configCreator, resetter, time, rewards, draws, wallClock};
    // Without a catalogue the task fails, and the server must not be left half set up: no profile,
    // no catalogue, not running.
    configCreator.config.reset();
    auto failed = second.Initialize();
    EXPECT_TRUE(failed.IsFailed());
    EXPECT_FALSE(second.IsRunning());
    EXPECT_EQ(second.Profile(), nullptr);
    EXPECT_EQ(second.Config(), nullptr);
}

TEST_F(LocalServerTest, ApplySkinChecksTheSkinAndAnnouncesBeforeSaving) {
    Start();
    const Profile before = *server.Profile();
    // Refused in turn are an unknown skin, a skin of another character, a skin that has to be
    // bought first, and a known skin on an unknown character.
    for (const auto& [skin, character] : std::vector<std::pair<std::string, std::string>>{
             {"nope", "KQ"}, {"mel_hair", "KQ"}, {"kq_paid", "KQ"}, {"kq_ponytail", "Nobody"}}) {
        EXPECT_EQ(Await(server.ApplySkin(skin, character)), ApplySkinResponseType::Failed) << skin;
    }
    // The default skin is worn from creation on. Wearing it again has an answer of its own and,
    // like a refusal, changes and saves nothing.
    EXPECT_EQ(Await(server.ApplySkin("kq_ponytail", "KQ")), ApplySkinResponseType::AlreadyApplied);
    EXPECT_EQ(*server.Profile(), before);
    EXPECT_TRUE(profiles.saved.empty());

    std::string seen;
    // The handler reads the profile while the event is raised, which proves that the change is
    // visible to listeners and that the save has not completed yet.
    server.Subscribe<SkinAppliedEvent>(recorder, [&](SkinAppliedEvent& event) {
        seen = event.skinId + " on " + event.characterId + ", Hair is " +
               server.Profile()->appliedSkins.At("KQ").skins.At("Hair") + " before save " +
               std::to_string(profiles.saved.size());
    });
    EXPECT_EQ(Await(server.ApplySkin("kq_bob", "KQ")), ApplySkinResponseType::Success);
    EXPECT_EQ(seen, "kq_bob on KQ, Hair is kq_bob before save 0");
    EXPECT_EQ(profiles.saved.size(), 1u);

    // A character without a record of worn skins gets one when a skin is applied.
    Live().appliedSkins.Remove("KQ");
    EXPECT_EQ(Await(server.ApplySkin("kq_gala", "KQ")), ApplySkinResponseType::Success);
    EXPECT_EQ(server.Profile()->appliedSkins.At("KQ").skins.At("Outfit"), "kq_gala");
}

TEST_F(LocalServerTest, TakeOffSkinEmptiesTheTypeOnce) {
    Start();
    EXPECT_EQ(Await(server.TakeOffSkin("kq_bob", "KQ")), ApplySkinResponseType::Failed) << "not applied";
    EXPECT_EQ(Await(server.TakeOffSkin("kq_ponytail", "KQ")), ApplySkinResponseType::Success);
    // The skin type stays in the map with an empty text; the key is not removed.
    EXPECT_EQ(server.Profile()->appliedSkins.At("KQ").skins.At("Hair"), "");
    EXPECT_EQ(Await(server.TakeOffSkin("kq_ponytail", "KQ")), ApplySkinResponseType::Failed);
    EXPECT_EQ(Await(server.ApplySkin("kq_ponytail", "KQ")), ApplySkinResponseType::Success);
    // One save for the skin taken off and one for putting it on again; the two refused requests
    // save nothing.
    EXPECT_EQ(profiles.saved.size(), 2u);
}

TEST_F(LocalServerTest, PreviewsRaiseTheirEventsForAnyIdAndSaveNothing) {
    Start();
    std::vector<std::string> seen;
    server.Subscribe<SkinChangedEvent>(recorder,
                                       [&](SkinChangedEvent& e) { seen.push_back(e.skinId + e.characterId); });
    server.Subscribe<SkinCategoryChangedEvent>(recorder,
                                               [&](SkinCategoryChangedEvent& e) { seen.push_back(e.categoryId); });
    // A preview does not look its ids up, so even an unknown skin or character raises the event.
    Await(server.SelectSkin("unknown", "X"));
    Await(server.SelectSkinCategory("Hats", "X"));
    EXPECT_EQ(seen, (Texts{"unknownX", "Hats"}));
    // Ends the subscription to this one event, so "Shoes" still arrives. UnsubscribeListener ends
    // the listener's remaining ones, so "Gloves" does not.
    server.Unsubscribe<SkinChangedEvent>(recorder);
    Await(server.SelectSkin("a", "b"));
    Await(server.SelectSkinCategory("Shoes", "X"));
    server.UnsubscribeListener(recorder);
    Await(server.SelectSkinCategory("Gloves", "X"));
    EXPECT_EQ(seen, (Texts{"unknownX", "Hats", "Shoes"}));
    EXPECT_TRUE(profiles.saved.empty());
}

TEST_F(LocalServerTest, ProgressOperationsSetTheirValueInPlaceAndSave) {
    Start();
    // Movie already has an empty entry and keeps its place in the map when it is set. Extra is not
    // in the catalogue, is accepted all the same and goes to the end.
    Await(server.SaveStoryProgress("Movie", "m1_Script2"));
    Await(server.SaveStoryProgress("Extra", "x"));
    Texts order;
    for (const auto& [story, script] : server.Profile()->storiesProgress) {
        order.push_back(story + "=" + script);
    }
    EXPECT_EQ(order, (Texts{"School=", "Movie=m1_Script2", "Extra=x"}));
    Await(server.SavePlayerName("School", "Kate"));
    Await(server.MarkEpisodeProgress("e1", 0.5f));
    Await(server.MarkCompletedStory("School"));
    Await(server.MarkHintAsShown("h1"));
    EXPECT_EQ(server.Profile()->playerCharactersNames.At("School"), "Kate");
    EXPECT_EQ(server.Profile()->episodesProgress.At("e1"), 0.5f);
    EXPECT_TRUE(server.Profile()->storyCompletionStatus.At("School"));
    EXPECT_EQ(server.Profile()->viewedHints, Texts{"h1"});
    EXPECT_EQ(profiles.saved.size(), 6u);
}

TEST_F(LocalServerTest, AddAvailableEpisodeOpensTheNextEpisodeOnce) {
    Start();
    LogCapture log;
    // The episode named is the one just finished, and the one after it is opened: e1 opens e2.
    // Asking again adds no duplicate, yet it still saves, hence two saves.
    Await(server.AddAvailableEpisode("School", "e1"));
    Await(server.AddAvailableEpisode("School", "e1"));
    EXPECT_EQ(server.Profile()->availableEpisodes.At("School").episodes, (Texts{"e1", "e2"}));
    EXPECT_EQ(profiles.saved.size(), 2u);

    // The last episode, an unknown episode and an unknown story each end without a change and
    // without a save.
    Await(server.AddAvailableEpisode("School", "e3"));
    Await(server.AddAvailableEpisode("School", "zz"));
    Await(server.AddAvailableEpisode("Nowhere", "e1"));
    EXPECT_EQ(profiles.saved.size(), 2u);
    EXPECT_THAT(log.Text(), HasSubstr("[LocalServer::AddAvailableEpisode] last episode passed, nothing to add"));
    EXPECT_THAT(log.Text(), HasSubstr("[LocalServer::AddAvailableEpisode] failed to find episode zz"));

    // A story whose next episode exists but which has no list of available episodes in the profile.
    Live().availableEpisodes.Remove("School");
    const Profile before = *server.Profile();
    auto missing = server.AddAvailableEpisode("School", "e1");
    ASSERT_TRUE(missing.IsDone());
    EXPECT_TRUE(missing.IsFailed()) << "a missing key fails the task";
    EXPECT_EQ(*server.Profile(), before);
    EXPECT_EQ(profiles.saved.size(), 2u) << "and nothing is saved";
}

TEST_F(LocalServerTest, ReputationKeepsApostrophesAndStartsAtZero) {
    Start();
    EXPECT_EQ(Await(server.GetReputationValue("KQ", "Melanie")), 5) << "as creation set it";
    Await(server.ChangeConfigReputation("KQ", "O'Neil", 5));
    // 5 - 7 = -2: reputation may fall below zero. It is stored under the two ids joined together,
    // with the apostrophe kept.
    Await(server.ChangeConfigReputation("KQ", "O'Neil", -7));
    EXPECT_EQ(server.Profile()->reputation.At("KQO'Neil"), -2);
    EXPECT_EQ(Await(server.GetReputationValue("KQ", "O'Neil")), -2);
    LogCapture log;
    // A pair without a record reads as 0 and leaves a log line; the task does not fail.
    EXPECT_EQ(Await(server.GetReputationValue("KQ", "Stranger")), 0);
    EXPECT_THAT(log.Text(), HasSubstr("Character id does not exist"));
}

TEST_F(LocalServerTest, PersonalityChangesAreRecordedAndAnnouncedBeforeTheSave) {
    Start();
    std::string seen;
    server.Subscribe<PersonalityChangedEvent>(recorder, [&](PersonalityChangedEvent& e) {
        seen = e.characterId + " " + e.personalityId + " " + std::to_string(e.newValue) + " after " +
               std::to_string(profiles.saved.size()) + " saves";
    });
    // Lola, Film and f1 are not in the catalogue; the missing records are created on the way. Each
    // change is stored as its own transaction, which is what a later reset takes back.
    Await(server.ChangeCharacterPersonality("Lola", "Film", "f1", "Bold", 3));
    Await(server.ChangeCharacterPersonality("Lola", "Film", "f1", "Bold", -5));
    // 3 - 5 = -2. The one save counted belongs to the first change, so the second event came
    // before its own save.
    EXPECT_EQ(seen, "Lola Bold -2 after 1 saves");
    const auto& story = server.Profile()->stories.At("Film");
    EXPECT_EQ(story.personalitiesByCharacter.At("Lola").personalityValues.At("Bold"), -2);
    const auto& transactions = story.episodes.At("f1").personalityTransactions;
    ASSERT_EQ(transactions.size(), 2u);
    EXPECT_EQ(transactions[1].delta, -5);
}

TEST_F(LocalServerTest, KeyDecisions) {
    Start();
    Await(server.AddCompletedKeyDecision("b", "e1"));
    // What is left of a, b and c after b is done, in the order of the catalogue.
    EXPECT_EQ(server.GetUnopenedDecisions("e1"), (Texts{"a", "c"}));
    EXPECT_TRUE(Await(server.CheckDecision("b")));
    EXPECT_FALSE(Await(server.CheckDecision("a")));
    LogCapture log;
    EXPECT_TRUE(server.GetUnopenedDecisions("elsewhere").empty());
    EXPECT_THAT(log.Text(), HasSubstr("failed to find profile key decisions by episodeId: elsewhere"));
    const Profile before = *server.Profile();
    // Reading the decisions of an unknown episode logs and gives an empty list, but adding one
    // there fails the task and leaves the profile unchanged.
    EXPECT_TRUE(server.AddCompletedKeyDecision("x", "elsewhere").IsFailed());
    EXPECT_EQ(*server.Profile(), before);
}

TEST_F(LocalServerTest, ChangesAreInMemoryBeforeTheSaveCompletes) {
    Start();
    profiles.holdSaves = true;
    auto count = server.IncreaseSessionCount();
    // The save is still held, so this value can only come from the profile in memory.
    EXPECT_EQ(server.Profile()->info->sessionCount, 1);
    auto progress = server.SaveStoryProgress("School", "e1_Script1");
    EXPECT_FALSE(count.IsDone());
    // Each release lets one held save go; two operations are waiting, so two are needed.
    profiles.ReleaseSave();
    profiles.ReleaseSave();
    Await(std::move(count));
    Await(std::move(progress));
    EXPECT_EQ(profiles.saved.back().storiesProgress.At("School"), "e1_Script1");
}

TEST_F(LocalServerTest, AServerThatDiesWhileASaveRunsEndsTheOperationAsCancelledAndTheSaveGoesOn) {
    // Owned by a pointer so that the server can be destroyed while its operation is still waiting
    // on the save.
    auto dying = std::make_unique<LocalServer>(profiles, configCreator, resetter, time, rewards, draws, wallClock);
    Await(dying->Initialize());
    profiles.holdSaves = true;
    // Exactly the price of the answer, so the held save must contain 20 - 20 = 0.
    const_cast<Profile&>(*dying->Profile()).currencies.Set(1, 20);
    auto purchase = dying->PurchaseChoice("e1_paid");
    ASSERT_FALSE(purchase.IsDone());

    dying.reset();
    profiles.ReleaseSave();
    // The clock and the main loop are given a turn before the task is checked, since nothing else
    // in the test runs them.
    base::FrameClock::Main().Advance(std::chrono::milliseconds(1));
    base::MainLoop::Main().Drain();
    ASSERT_TRUE(purchase.IsDone());
    EXPECT_TRUE(purchase.IsCancelled()) << "nothing after the save runs in the dead server";
    ASSERT_FALSE(profiles.saved.empty());
    EXPECT_EQ(profiles.saved.back().currencies.At(1), 0) << "the save itself was written";
}

TEST_F(LocalServerTest, PaidAnswersNeedTheWholeCost) {
    Start();
    Record<ProfileChangedEvent>("changed");
    // One short of the price of 20 is refused without a save; the exact price is enough and leaves
    // 0.
    Live().currencies.Set(1, 19);
    EXPECT_FALSE(Await(server.PurchaseChoice("e1_paid")));
    EXPECT_TRUE(profiles.saved.empty());
    Live().currencies.Set(1, 20);
    EXPECT_TRUE(Await(server.PurchaseChoice("e1_paid")));
    EXPECT_EQ(Balance(CurrencyId::Soft), 0);
    EXPECT_EQ(recorder.events, Texts{"changed after 1 saves"});
    // An unknown answer is an error and fails the task, where too little money is an ordinary
    // false.
    EXPECT_TRUE(server.PurchaseChoice("unknown").IsFailed());
}

TEST_F(LocalServerTest, CurrencyPurchasesPayThePriceThenGrant) {
    Start();
    Record<ProfileChangedEvent>("changed");
    Live().currencies.Set(1, 29);
    LogCapture log;
    auto shortOf = Await(server.Purchase("ticket_for_soft", std::nullopt));
    EXPECT_EQ(shortOf.result, PurchaseResult::Failed);
    EXPECT_THAT(log.Text(), HasSubstr("Unable to buy item ticket_for_soft: have 29, need 30 (Soft)"));
    EXPECT_TRUE(profiles.saved.empty());

    // The exact price: 30 - 30 leaves 0 soft, and the ticket bought joins the one a new profile
    // has, 1 + 1 = 2.
    Live().currencies.Set(1, 30);
    auto bought = Await(server.Purchase("ticket_for_soft", std::nullopt));
    EXPECT_EQ(bought.result, PurchaseResult::Success);
    EXPECT_TRUE(bought.isTest);
    EXPECT_TRUE(bought.savedToDisk);
    ASSERT_EQ(bought.items.size(), 1u);
    EXPECT_EQ(bought.items[0]->ToString(), "hard#1");
    EXPECT_EQ(Balance(CurrencyId::Soft), 0);
    EXPECT_EQ(Balance(CurrencyId::Hard), 2);
    EXPECT_EQ(recorder.events, Texts{"changed after 1 saves"});

    // An unknown item gives a failed result with no items; the task itself does not fail.
    auto unknown = Await(server.Purchase("nothing", std::nullopt));
    EXPECT_EQ(unknown.result, PurchaseResult::Failed);
    EXPECT_TRUE(unknown.items.empty());
    EXPECT_TRUE(unknown.isTest);
}

TEST_F(LocalServerTest, StorePurchasesNeedAValidReceiptAndTellWhetherTheyReachedTheDisk) {
    Start();
    Record<ProfileChangedEvent>("changed");
    const Profile before = *server.Profile();
    // No receipt, a text that proves nothing, and a receipt for a different product.
    for (const auto& receipt :
         std::vector<std::optional<std::string>>{std::nullopt, "forged", "receipt for another_pack"}) {
        SCOPED_TRACE(receipt.value_or("no receipt"));
        const auto refused = Await(server.Purchase("popcorn", receipt));
        EXPECT_EQ(refused.result, PurchaseResult::Failed);
        EXPECT_TRUE(refused.items.empty());
        EXPECT_EQ(*server.Profile(), before) << "nothing is granted";
        EXPECT_TRUE(profiles.saved.empty()) << "nothing is saved";
        EXPECT_TRUE(recorder.events.empty()) << "nothing is announced";
    }
    LocalServer withoutValidator{profiles, configCreator, resetter, time, rewards, draws, wallClock};
    // The second server loads this profile instead of creating one, so it can be compared with the
    // same copy.
    profiles.stored = *server.Profile();
    Await(withoutValidator.Initialize());
    EXPECT_EQ(Await(withoutValidator.Purchase("popcorn", "receipt for popcorn_pack")).result, PurchaseResult::Failed)
        << "without a validator every receipt is refused";
    EXPECT_EQ(*withoutValidator.Profile(), before);
    profiles.saved.clear();

    // The save now reports failure. The purchase still counts, 100 + 100 = 200 in memory, and
    // savedToDisk tells the caller that it may be lost.
    profiles.saveSucceeds = false;
    auto bought = Await(server.Purchase("popcorn", "receipt for popcorn_pack"));
    EXPECT_EQ(bought.result, PurchaseResult::Success);
    EXPECT_FALSE(bought.savedToDisk);
    EXPECT_EQ(Balance(CurrencyId::Soft), 200);
}

TEST_F(LocalServerTest, AStoreTransactionIsGrantedOnceAndRecordedInTheSameSave) {
    Start();
    ASSERT_EQ(Await(server.Purchase("popcorn", "receipt for popcorn_pack of t1")).result, PurchaseResult::Success);
    ASSERT_EQ(profiles.saved.size(), 1u);
    EXPECT_EQ(profiles.saved[0].currencies.At(1), 200);
    // The transaction and the money it brought are in the same save, so the stored profile cannot
    // hold one without the other.
    EXPECT_EQ(profiles.saved[0].grantedTransactions, Texts{"t1"});

    LogCapture log;
    EXPECT_EQ(Await(server.Purchase("popcorn", "receipt for popcorn_pack of t1")).result, PurchaseResult::Failed);
    EXPECT_THAT(log.Text(), HasSubstr("store transaction t1 was granted already"));
    EXPECT_EQ(Balance(CurrencyId::Soft), 200);
    EXPECT_EQ(profiles.saved.size(), 1u);

    // Only the newest are remembered, so that the profile stays small however many purchases it has seen.
    for (int i = 2; i <= 150; ++i) {
        Await(server.Purchase("popcorn", "receipt for popcorn_pack of t" + std::to_string(i)));
    }
    const auto& granted = server.Profile()->grantedTransactions;
    // Of the 150 transactions the oldest 50 are forgotten, which leaves t51 to t150. One that is
    // still remembered is refused.
    ASSERT_EQ(granted.size(), 100u);
    EXPECT_EQ(granted.front(), "t51");
    EXPECT_EQ(granted.back(), "t150");
    EXPECT_EQ(Await(server.Purchase("popcorn", "receipt for popcorn_pack of t150")).result, PurchaseResult::Failed);
}

TEST_F(LocalServerTest, AGrantThatFailsPartWayLeavesTheProfileAsItWas) {
    Start();
    draws = Draws(std::vector<double>(8, 1.0));
    const Profile before = *server.Profile();
    // The price of 30 is paid and soft#5 granted before the looping list fails, and all of it must
    // be undone.
    auto purchase = server.Purchase("broken_bundle", std::nullopt);
    ASSERT_TRUE(purchase.IsFailed());
    EXPECT_THROW(purchase.Result(), ItemGrantError);
    EXPECT_EQ(*server.Profile(), before) << "the price and the soft#5 are taken back";
    EXPECT_TRUE(profiles.saved.empty());

    // The same breaking reward, now on an episode. It takes another server, because the running
    // one was initialised with the earlier catalogue.
    catalogue.config.episodes.At("e1").Reward = "soft#5, loop";
    configCreator.config = catalogue.config;
    LocalServer other{profiles, configCreator, resetter, time, rewards, draws, wallClock};
    profiles.stored = before;
    Await(other.Initialize());
    EXPECT_TRUE(other.TakeEndEpisodeReward("School", "e1", false).IsFailed());
    // The flag must not survive the failed grant; otherwise the player would have neither the
    // reward nor another chance at it.
    EXPECT_FALSE(other.Profile()->stories.At("School").episodes.At("e1").rewardTaken) << "can be taken again";
    EXPECT_EQ(other.Profile()->currencies, before.currencies);
}

TEST_F(LocalServerTest, TheEpisodeRewardIsGrantedOnce) {
    Start();
    profiles.holdSaves = true;
    // The first request marks the reward as taken before its save completes. The second sees the
    // mark and ends at once with no items, although saves are still held.
    auto plain = server.TakeEndEpisodeReward("School", "e1", false);
    auto doubled = server.TakeEndEpisodeReward("School", "e1", true);
    EXPECT_TRUE(Await(std::move(doubled)).empty()) << "the first request already took it";
    profiles.ReleaseSave();
    const auto items = Await(std::move(plain));
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0]->ToString(), "soft#10");
    EXPECT_EQ(Balance(CurrencyId::Soft), 110);

    profiles.holdSaves = false;
    // The last argument doubles the reward: 2 * 10 = 20.
    EXPECT_EQ(Await(server.TakeEndEpisodeReward("School", "e2", true)).at(0)->ToString(), "soft#20");
    LogCapture log;
    // An unknown episode gives no reward but still leaves a record for its story and episode in
    // the profile.
    EXPECT_TRUE(Await(server.TakeEndEpisodeReward("Ghost", "g1", false)).empty());
    EXPECT_THAT(log.Text(), HasSubstr("[TakeEndEpisodeReward] failed find episode config by id: g1"));
    EXPECT_TRUE(server.Profile()->stories.At("Ghost").episodes.Contains("g1"));
}

TEST_F(LocalServerTest, TheTicketTimerGrantsOneTicketPerCooldown) {
    Start();
    const std::int64_t ready = server.Profile()->dailyRewardInfo->rewardReadyTime;
    // Ticks are tenths of a microsecond: 86,400 seconds * 10,000,000 = 864,000,000,000 for a day.
    EXPECT_EQ(ready, time.nowTicks + 864'000'000'000) << "a new profile waits a day";
    Record<ProfileChangedEvent>("changed");

    // One tick early gives nothing; the exact moment gives a ticket. The second check at that same
    // moment finds the wait started again.
    time.nowTicks = ready - 1;
    Await(server.CheckDailyReward());
    EXPECT_EQ(Balance(CurrencyId::Hard), 1);
    time.nowTicks = ready;
    Await(server.CheckDailyReward());
    Await(server.CheckDailyReward());
    EXPECT_EQ(Balance(CurrencyId::Hard), 2);
    EXPECT_EQ(server.Profile()->dailyRewardInfo->rewardReadyTime, ready + 864'000'000'000);
    // The ticket is announced before its save completes, unlike a purchase, which is announced
    // after.
    EXPECT_EQ(recorder.events, Texts{"changed after 0 saves"});
    EXPECT_EQ(profiles.saved.size(), 1u);

    // Four days late. The next wait is counted from now and not from the missed time, so the days
    // do not add up.
    time.nowTicks = ready + 4 * 864'000'000'000;
    Await(server.CheckDailyReward());
    EXPECT_EQ(Balance(CurrencyId::Hard), 3) << "days missed give one ticket";
    EXPECT_EQ(server.Profile()->dailyRewardInfo->rewardReadyTime, time.nowTicks + 864'000'000'000);

    Live().dailyRewardInfo.reset();
    Await(server.CheckDailyReward());
    EXPECT_EQ(Balance(CurrencyId::Hard), 4) << "a profile without the record gets its ticket at once";
}

TEST_F(LocalServerTest, AWatchedAdTakesAnHourOffTheWait) {
    Start();
    const std::int64_t hour = 36'000'000'000;
    Live().dailyRewardInfo->rewardReadyTime = time.nowTicks + 5 * hour;
    Await(server.DecreaseDailyRewardsWaitingTime());
    EXPECT_EQ(server.Profile()->dailyRewardInfo->rewardReadyTime, time.nowTicks + 4 * hour);
    EXPECT_EQ(Balance(CurrencyId::Hard), 1);
    EXPECT_EQ(profiles.saved.size(), 1u) << "saved even without a ticket";

    // Half an hour minus the hour lies in the past, so the ticket comes at once and a full day of
    // waiting starts from now.
    Live().dailyRewardInfo->rewardReadyTime = time.nowTicks + hour / 2;
    Await(server.DecreaseDailyRewardsWaitingTime());
    EXPECT_EQ(Balance(CurrencyId::Hard), 2);
    EXPECT_EQ(server.Profile()->dailyRewardInfo->rewardReadyTime, time.nowTicks + 24 * hour);
}

TEST_F(LocalServerTest, TheCalendarRewardComesOnceADayUntilTheListEnds) {
    Start();
    EXPECT_EQ(Await(server.TakeDailyReward()).at(0)->ToString(), "soft#7");
    EXPECT_EQ(server.Profile()->dailyRewardInfo->lastCollectedDay, 1);
    // 23 and then 2 more hours pass the 24, so the last empty answer comes from the end of the
    // list, which has one reward, and not from the day.
    wallClock.Advance(std::chrono::hours(23));
    EXPECT_TRUE(Await(server.TakeDailyReward()).empty());
    wallClock.Advance(std::chrono::hours(2));
    EXPECT_TRUE(Await(server.TakeDailyReward()).empty()) << "the list does not start again";
    EXPECT_EQ(Balance(CurrencyId::Soft), 107);
}

TEST_F(LocalServerTest, UnlocksCheatsAndResetsSave) {
    Start();
    Record<ProfileChangedEvent>("changed");
    Await(server.UnlockEpisode("Elsewhere", "x1"));
    EXPECT_TRUE(server.Profile()->stories.At("Elsewhere").episodes.At("x1").purchased);
    EXPECT_EQ(recorder.events, Texts{"changed after 1 saves"});

    Await(server.SetCurrencyCheat(CurrencyId::Hard, 42));
    EXPECT_EQ(Balance(CurrencyId::Hard), 42);
    EXPECT_EQ(Await(server.GetBalance(CurrencyId::Hard)), 42);
    Await(server.UnlockAllEpisodesCheat());
    EXPECT_EQ(server.Profile()->availableEpisodes.At("School").episodes, (Texts{"e1", "e2", "e3"}));

    LogCapture log;
    Await(server.ResetProgressToEpisode("e3", "e1", "Unknown"));
    // Unlocking the episode, setting the currency, unlocking all and this reset make four saves;
    // reading the balance adds none.
    EXPECT_EQ(profiles.saved.size(), 4u) << "saved even when the reset stopped";
    // Starts with all three episodes open from the cheat, so the closed e3 is the work of this
    // reset.
    Await(server.ResetProgressToEpisode("e3", "e2", "School"));
    EXPECT_EQ(server.Profile()->availableEpisodes.At("School").episodes, (Texts{"e1", "e2"}));
}

} // namespace
} // namespace rules
