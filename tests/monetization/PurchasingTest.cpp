/*
 * Drives purchases through the shop and the store manager and checks balance, saved profile,
 * pending store purchases, windows and analytics together. A purchase paid in game currency is
 * finished when the call returns. A store purchase is only started by the call, and the frames
 * that follow carry it through the sheet, the grant, the save and the confirmation. The rule
 * behind most store tests is that a purchase stays pending until its grant is saved, and that one
 * proven transaction pays once across restarts. The last tests check the receipt validator without
 * the shop.
 */
#include "Economy.h"
#include "base/Listener.h"
#include "platform/store/ReceiptSigner.h"

#include <fstream>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>
#include <sstream>

namespace monetization {
namespace {

using rules::CurrencyId;
using testing::Economy;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using Names = std::vector<std::string>;

// The listener belongs to this class and the shop to its base, so the listener is destroyed before
// the shop it subscribed to.
class PurchasingTest : public ::testing::Test, public Economy {
protected:
    /// Counts the shop's purchase events.
    int Purchased() const { return purchasedEvents; }

    // Subscribes to the shop that exists now. Start() builds a new one, so a test that restarts
    // has to call this again afterwards. The count is not reset here.
    void ListenForPurchases() {
        shop->Dispatcher().Subscribe<ShopItemSuccessfullyPurchased>(
            listener, [this](ShopItemSuccessfullyPurchased&) { ++purchasedEvents; });
    }

    base::Listener listener;
    int purchasedEvents = 0;
};

TEST_F(PurchasingTest, CurrencyPurchasesAreConfirmedFirstAndPaidFromTheBalance) {
    // The field confirm is what the player answers in the window, and answer is what the purchase
    // must return. With 100 soft and a price of 30 the confirmed case ends at 70 soft and 1 hard
    // after one save. In the short case 20 is less than 30, so the purchase is refused despite the
    // confirmation and the shop hides the window itself.
    const struct {
        const char* name;
        const char* item;
        std::int64_t soft;
        bool confirm;
        bool answer;
        std::int64_t softAfter;
        std::int64_t hardAfter;
        int saves;
        int confirmationsHidden;
    } cases[] = {
        {"confirmed", "ticket_for_soft", 100, true, true, 70, 1, 1, 0},
        {"declined", "ticket_for_soft", 100, false, false, 100, 0, 0, 0},
        {"short", "ticket_for_soft", 20, true, false, 20, 0, 0, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Start() loads the last saved profile in preference to the stored one. Without this
        // clearing, the second case would begin with the 70 soft left by the first.
        profiles.saved.clear();
        profiles.stored.reset();
        auto profile = profiles.create(catalogue.config);
        profile.currencies.Set(1, c.soft);
        profiles.stored = profile;
        ui->confirmations = {c.confirm};
        ui->confirmationsHidden = 0;
        Start();
        ListenForPurchases();
        // The counter and the analytics recorder outlive Start(), so they are emptied by hand for
        // each case.
        purchasedEvents = 0;
        analytics->events.clear();

        auto purchase = shop->Purchase(c.item);
        // No frame is advanced: the window fake and the server both answer within the call.
        ASSERT_TRUE(purchase.IsDone());
        EXPECT_EQ(purchase.Result(), c.answer);
        EXPECT_EQ(Balance(CurrencyId::Soft), c.softAfter);
        EXPECT_EQ(Balance(CurrencyId::Hard), c.hardAfter);
        EXPECT_EQ(static_cast<int>(profiles.saved.size()), c.saves);
        EXPECT_EQ(ui->OpenWaitingWindows(), 0) << "no waiting window stays up";
        EXPECT_EQ(ui->confirmationsHidden, c.confirmationsHidden);
        EXPECT_EQ(Purchased(), c.answer ? 1 : 0);
        if (c.answer) {
            EXPECT_EQ(SavedBalance(CurrencyId::Hard), 1);
            EXPECT_THAT(analytics->Names(), ElementsAre("SpendVirtualCurrency", "CurrencyGained"));
            EXPECT_THAT(analytics->events[0].parameters,
                        ElementsAre("ShopItemId=ticket_for_soft", "currency=Soft", "value=30"));
            EXPECT_THAT(analytics->events[1].parameters, ElementsAre("currency=Hard", "value=1"));
        } else {
            EXPECT_TRUE(analytics->events.empty());
        }
    }
}

TEST_F(PurchasingTest, AFreeItemSkipsTheConfirmationAndEveryCurrencyOfTheItemTextIsReported) {
    ASSERT_TRUE(shop->Purchase("free_popcorn").Result());
    EXPECT_TRUE(ui->confirmedItems.empty());
    // 100 at the start plus the item's 10. The spending event is still sent, with no currency and
    // a value of 0.
    EXPECT_EQ(Balance(CurrencyId::Soft), 110);
    EXPECT_THAT(analytics->events[0].parameters, ElementsAre("ShopItemId=free_popcorn", "currency=None", "value=0"));

    analytics->events.clear();
    ASSERT_TRUE(shop->Purchase("bundle").Result());
    // The item text "soft#50, hard#2" yields one gain event per currency, in the order of the text
    // and after the spending event.
    EXPECT_THAT(analytics->Names(), ElementsAre("SpendVirtualCurrency", "CurrencyGained", "CurrencyGained"));
    EXPECT_THAT(analytics->events[1].parameters, ElementsAre("currency=Soft", "value=50"));
    EXPECT_THAT(analytics->events[2].parameters, ElementsAre("currency=Hard", "value=2"));
}

TEST_F(PurchasingTest, APayClickBuysAndThenReportsTheClickWhateverTheAnswer) {
    // Declining leaves the click as the sole event, which shows that its report does not depend on
    // a sale. A successful purchase would add spending and gain events.
    ui->confirmations = {false};
    auto* event = shop->Dispatcher().Get<ShopItemPayClicked>();
    event->SetConfig(catalogue.config.shopItems.At("ticket_for_soft"));
    ASSERT_TRUE(shop->Dispatcher().Invoke(event).IsDone());
    EXPECT_THAT(analytics->Names(), ElementsAre("ShopItemClicked"));
    EXPECT_THAT(analytics->events[0].parameters, ElementsAre("ShopItemId=ticket_for_soft"));
    EXPECT_EQ(Balance(CurrencyId::Soft), 100);
}

TEST_F(PurchasingTest, AServerFailureStillClosesTheWaitingWindow) {
    // Having neither a price nor a store product, the item goes straight to the server. The list
    // "loop" contains itself, so its reward cannot be worked out and the purchase fails.
    catalogue.ShopItem("broken_for_soft", "soft#5, loop", CurrencyId::None, 0);
    // The server reads a copy of the catalogue made in Start(), so the new item is unknown to it
    // until then.
    Start();
    auto purchase = shop->Purchase("broken_for_soft");
    ASSERT_TRUE(purchase.IsDone());
    EXPECT_TRUE(purchase.IsFailed());
    // Shows that a window was opened at all; otherwise the count of zero open windows below would
    // prove nothing.
    EXPECT_EQ(ui->waitingWindows.size(), 1u);
    EXPECT_EQ(ui->OpenWaitingWindows(), 0);
}

TEST_F(PurchasingTest, AStorePurchaseAnswersAtOnceAndIsGrantedSavedAndConfirmedWhenTheStoreReports) {
    iap->Initialize();
    // The store reports its start over later frames, and a purchase made before that is refused.
    Frames();
    ListenForPurchases();
    auto purchase = shop->Purchase("popcorn_pack");
    ASSERT_TRUE(purchase.IsDone());
    EXPECT_TRUE(purchase.Result()) << "started";
    EXPECT_EQ(ui->OpenWaitingWindows(), 1);
    // True above means only that the purchase is under way. Nothing is granted and the waiting
    // window stays up until the store reports.
    EXPECT_EQ(Balance(CurrencyId::Soft), 100);

    Frames();
    EXPECT_EQ(sheet.asked, 1);
    EXPECT_EQ(Balance(CurrencyId::Soft), 200);
    EXPECT_EQ(SavedBalance(CurrencyId::Soft), 200);
    EXPECT_TRUE(sandbox->PendingPurchases().empty()) << "confirmed";
    EXPECT_EQ(ui->OpenWaitingWindows(), 0);
    EXPECT_EQ(Purchased(), 1);
    // A store purchase is reported as ShopItemPurchased, where one paid in game currency reports
    // SpendVirtualCurrency.
    EXPECT_THAT(analytics->Names(), ElementsAre("ShopItemPurchased", "CurrencyGained"));
}

TEST_F(PurchasingTest, ACancelledStorePurchaseGrantsNothingAndClosesTheWindow) {
    iap->Initialize();
    Frames();
    sheet.answers = {false};
    // Counted after the store has started, so that saves made earlier do not blur the comparison.
    const auto saves = profiles.saved.size();
    // The player's refusal comes frames later, so the call still answers that the purchase
    // started.
    EXPECT_TRUE(shop->Purchase("popcorn_pack").Result());
    Frames();
    EXPECT_EQ(Balance(CurrencyId::Soft), 100);
    EXPECT_EQ(profiles.saved.size(), saves);
    EXPECT_EQ(ui->OpenWaitingWindows(), 0);
    EXPECT_TRUE(analytics->events.empty());
}

TEST_F(PurchasingTest, APurchaseWhoseGrantWasNotSavedStaysPendingAndIsGrantedOnceAtTheNextStart) {
    iap->Initialize();
    Frames();
    // Switched off only once the store is running, so the save that fails is the one for the
    // grant.
    profiles.saveSucceeds = false;
    EXPECT_TRUE(shop->Purchase("popcorn_pack").Result());
    Frames();
    EXPECT_EQ(Balance(CurrencyId::Soft), 200) << "granted in memory";
    ASSERT_EQ(sandbox->PendingPurchases().size(), 1u) << "a grant that is not on disk is not confirmed";

    // The store delivering the same transaction again in this run grants nothing more.
    iap->ProcessPurchase(sandbox->PendingPurchases().front());
    Frames();
    EXPECT_EQ(Balance(CurrencyId::Soft), 200);

    // The game ends before any save reached the disk; at the next start the store delivers it again.
    profiles.saved.clear();
    profiles.saveSucceeds = true;
    Start();
    // With no saved profile to take over, the new run begins at 100 and the 200 held in memory is
    // lost. The 200 expected below can then come only from the store delivering the purchase
    // again.
    ASSERT_EQ(Balance(CurrencyId::Soft), 100);
    iap->Initialize();
    Frames();
    EXPECT_EQ(Balance(CurrencyId::Soft), 200);
    EXPECT_EQ(SavedBalance(CurrencyId::Soft), 200);
    EXPECT_TRUE(sandbox->PendingPurchases().empty());
}

TEST_F(PurchasingTest, AGrantSavedLaterConfirmsTheEarlierUnsavedPurchaseToo) {
    iap->Initialize();
    Frames();
    profiles.saveSucceeds = false;
    EXPECT_TRUE(shop->Purchase("popcorn_pack").Result());
    Frames();
    profiles.saveSucceeds = true;
    EXPECT_TRUE(shop->Purchase("popcorn_pack").Result());
    Frames();
    // A save writes the whole profile, so the second one also carries the first grant: 100 + 100 +
    // 100. Both purchases are then on disk and both may be confirmed.
    EXPECT_EQ(SavedBalance(CurrencyId::Soft), 300);
    EXPECT_TRUE(sandbox->PendingPurchases().empty());
}

TEST_F(PurchasingTest, OneReceiptPaysOnceHoweverItsEntriesComeBack) {
    /// A pending purchase as the store keeps it: the transaction its entry names, and the one its receipt proves.
    struct Entry {
        const char* id;
        const char* proven;
    };
    // The outer list of runs is one start of the game after another, the inner one the entries
    // pending at that start. An entry counts only if its id equals the one its receipt proves. Of
    // the five entries around one receipt, t1 is granted and confirmed, giving 100 + 100 = 200,
    // while t2 to t5 are refused and 4 stay pending.
    const struct {
        const char* name;
        std::vector<std::vector<Entry>> runs;
        std::int64_t soft;
        std::size_t pendingLeft;
    } cases[] = {
        {"the same entry twice at once", {{{"t1", "t1"}, {"t1", "t1"}}}, 200, 0},
        {"new ids around one receipt",
         {{{"t1", "t1"}, {"t2", "t1"}, {"t3", "t1"}, {"t4", "t1"}, {"t5", "t1"}}},
         200,
         4},
        {"a new id first", {{{"t2", "t1"}, {"t1", "t1"}}}, 200, 1},
        {"no id", {{{"", "t1"}}}, 100, 1},
        {"a copy of the pending file put back", {{{"t1", "t1"}}, {{"t1", "t1"}}}, 200, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared once per case and not per run, so a second run loads the profile the first one
        // saved, with t1 among its granted transactions.
        profiles.saved.clear();
        profiles.stored = profiles.create(catalogue.config);
        for (const auto& entries : c.runs) {
            nlohmann::json pending = nlohmann::json::array();
            for (const Entry& entry : entries) {
                // The receipts are signed with the fixture's own key, so a refusal comes from the
                // differing id and not from a bad signature.
                pending.push_back({{"productId", "popcorn"},
                                   {"transactionId", entry.id},
                                   {"receipt", storeKey.MakeReceipt("popcorn", entry.proven)}});
            }
            // The temporary stream is closed at the end of this statement, so the whole file is
            // written before Start() builds the store that reads it.
            std::ofstream(folder / store::SandboxStore::PendingFile) << pending.dump();
            // Holding the saves opens a gap between grant and save, in which the test can see that
            // nothing has been confirmed yet.
            profiles.holdSaves = true;
            Start();
            iap->Initialize();
            Frames();
            // Compares addresses to pick out the first run. In a later run t1 is already in the
            // loaded profile, so its confirmation need not wait for a held save.
            if (&entries == &c.runs.front()) {
                EXPECT_EQ(sandbox->PendingPurchases().size(), entries.size()) << "confirmed before the grant was saved";
            }
            // Holding ends before the release, so that a save begun meanwhile is not held in its
            // turn. The frames after the loop let the confirmations go through.
            profiles.holdSaves = false;
            while (!profiles.heldSaves.empty()) {
                profiles.ReleaseSave();
            }
            Frames();
        }
        EXPECT_EQ(Balance(CurrencyId::Soft), c.soft);
        // Without a grant no save is expected, and the other branch could not read the last saved
        // profile from an empty list.
        if (c.soft == 100) {
            EXPECT_TRUE(profiles.saved.empty());
        } else {
            EXPECT_EQ(SavedBalance(CurrencyId::Soft), c.soft);
            EXPECT_THAT(profiles.saved.back().grantedTransactions, ElementsAre("t1"));
        }
        EXPECT_EQ(sandbox->PendingPurchases().size(), c.pendingLeft) << "what is refused stays with the store";
    }
}

TEST_F(PurchasingTest, PricesAskedWhileTheStoreStartsOrAfterItFailedDoNotStartItAgain) {
    /// A store that answers its starts only when the test says so.
    class SlowStore final : public store::IStore {
    public:
        // Initialize only counts and keeps the listener, so the manager remains in its starting
        // state until the test answers through that pointer.
        int starts = 0;
        store::IStoreListener* listener = nullptr;
        void Initialize(store::IStoreListener& l, std::vector<store::ProductDefinition>) override {
            ++starts;
            listener = &l;
        }
    };
    auto slow = std::make_shared<SlowStore>();
    // Replaces the fixture's manager only. The shop still holds the earlier one, so prices are
    // asked of the manager directly.
    iap = std::make_shared<IAPManager>(server, slow, validator);
    rules::testing::LogCapture log;
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(iap->GetPrice("popcorn_pack"), (ProductPrice{0.99, "$0.99", "USD"}));
    }
    // An explicit start while one is still unanswered must not reach the store a second time
    // either.
    iap->Initialize();
    EXPECT_EQ(slow->starts, 1) << "one start while it has not answered";

    slow->listener->OnInitializeFailed(store::InitializationFailureReason::PurchasingUnavailable, "down");
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(iap->GetPrice("popcorn_pack"), (ProductPrice{0.99, "$0.99", "USD"}));
    }
    EXPECT_EQ(slow->starts, 1) << "a price does not start a failed store again";
    const std::string text = log.Text();
    // The first and the last match being the same place means the text occurs at most once. Both
    // searches also agree when it is absent, so the next check is needed too.
    EXPECT_EQ(text.find("failed to initialize"), text.rfind("failed to initialize")) << "logged once";
    EXPECT_NE(text.find("failed to initialize"), std::string::npos);

    iap->Initialize();
    EXPECT_EQ(slow->starts, 2) << "a start asked for tries again";
}

TEST_F(PurchasingTest, AProcessingThatThrowsAnswersFailedAndLeavesThePurchasePending) {
    iap->Initialize();
    Frames();
    bool answered = false;
    // Starts as Success so that Failed can only have come from the callback.
    rules::PurchaseResult result = rules::PurchaseResult::Success;
    iap->PurchaseItem("broken_pack", [&](rules::PurchaseResult r, const rules::ItemList&) {
        answered = true;
        result = r;
    });
    Frames();
    EXPECT_TRUE(answered) << "the waiting window must not block the game for ever";
    EXPECT_EQ(result, rules::PurchaseResult::Failed);
    // The payment was recorded before the reward failed to resolve, so the purchase stays with the
    // store and is not lost.
    EXPECT_EQ(sandbox->PendingPurchases().size(), 1u);
}

TEST_F(PurchasingTest, RefusedStorePurchasesAnswerBeforeTheyReturn) {
    const struct {
        const char* name;
        bool initialize;
        const char* item;
        const char* log;
    } cases[] = {
        {"store not started", false, "popcorn_pack", "IAP products are not initialized."},
        {"no app store id", true, "phone_only", "Unable to find product with ID phone_only. Check IAP catalog."},
        {"no product", true, "ticket_for_soft", "Unable to find product ID for item ticket_for_soft."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Gives each case a manager that has not been started; otherwise the store started by one
        // case would still be running in the next.
        Start();
        if (c.initialize) {
            iap->Initialize();
            Frames();
        }
        rules::testing::LogCapture log;
        // Collecting the answers in a list also catches a callback called twice. No frame passes
        // before the check, so the refusal has to come from within the call.
        std::vector<rules::PurchaseResult> answers;
        iap->PurchaseItem(c.item, [&](rules::PurchaseResult r, const rules::ItemList&) { answers.push_back(r); });
        EXPECT_THAT(answers, ElementsAre(rules::PurchaseResult::Failed));
        EXPECT_THAT(log.Text(), HasSubstr(c.log));
    }
    ui->confirmations = {true};
    Start();
    // At the shop the same refusal turns the result to false, where a started purchase gives true,
    // and the waiting window is closed without any frame passing.
    EXPECT_FALSE(shop->Purchase("popcorn_pack").Result()) << "the store was not started";
    EXPECT_EQ(ui->OpenWaitingWindows(), 0);
}

TEST_F(PurchasingTest, PricesComeFromTheStoreOnceItKnowsTheProductElseFromTheCatalogue) {
    // The dollar sign tells the two sources apart: "$0.99" is built from the catalogue, and "0.99"
    // below is the store's own text.
    EXPECT_EQ(shop->GetPrice("popcorn_pack"), (ProductPrice{0.99, "$0.99", "USD"}));
    Frames();
    EXPECT_EQ(iap->State(), IAPManager::InitializationState::Success) << "asking a price started the store";
    EXPECT_EQ(shop->GetPrice("popcorn_pack"), (ProductPrice{0.99, "0.99", "USD"}));
    // This product has an empty appStore id, so its price stays with the catalogue even though the
    // store has started.
    EXPECT_EQ(shop->GetPrice("phone_only"), (ProductPrice{1.99, "$1.99", "USD"})) << "not registered";
    EXPECT_EQ(shop->GetPrice("ticket_for_soft"), (ProductPrice{30, "30", "Soft"}));
    {
        rules::testing::LogCapture log;
        iap->Initialize();
        EXPECT_THAT(log.Text(), HasSubstr("[IAPManager] already initialized"));
    }
    // This server is never initialized, so it has no catalogue to look in and the price falls back
    // to zero.
    auto bare = std::make_shared<IAPManager>(std::shared_ptr<rules::IServer>(std::make_shared<rules::LocalServer>(
                                                 profiles, configCreator, resetter, time, rewards, draws, wallClock)),
                                             sandbox, validator);
    EXPECT_EQ(bare->GetPrice("popcorn_pack"), (ProductPrice{0, "$0", "USD"})) << "no catalogue";
}

TEST(StoreReceiptValidator, ProvesATransactionOnlyByTheStoresSignatureOfThatVeryProduct) {
    const auto signer = store::ReceiptSigner::Generate();
    const StoreReceiptValidator validator(store::ReceiptVerifier::FromPublicKey(signer.PublicKey()));
    rules::ProductConfig popcorn;
    popcorn.id = "popcorn";
    rules::ProductConfig tickets;
    tickets.id = "tickets";
    const std::string receipt = signer.MakeReceipt("popcorn", "t1");
    std::string altered = receipt;
    // Swaps the middle character for one that is sure to differ, keeping the length, so even a
    // single changed character must be refused.
    altered[altered.size() / 2] = altered[altered.size() / 2] == 'A' ? 'B' : 'A';
    EXPECT_EQ(validator.ProvenTransaction(popcorn, receipt), "t1");
    EXPECT_EQ(validator.ProvenTransaction(tickets, receipt), std::nullopt) << "another product";
    EXPECT_EQ(validator.ProvenTransaction(popcorn, altered), std::nullopt);
    EXPECT_EQ(validator.ProvenTransaction(popcorn, ""), std::nullopt);
    EXPECT_EQ(validator.ProvenTransaction(popcorn, "{\"product\":\"popcorn\"}"), std::nullopt) << "forged";
    // The product and transaction match and the receipt is well formed; only the key pair differs.
    EXPECT_EQ(validator.ProvenTransaction(popcorn, store::ReceiptSigner::Generate().MakeReceipt("popcorn", "t1")),
              std::nullopt)
        << "signed with a key of one's own";
    // A validator without a key proves nothing, even for a genuine receipt.
    EXPECT_EQ(StoreReceiptValidator(std::nullopt).ProvenTransaction(popcorn, receipt), std::nullopt);
}

TEST(StoreReceiptValidator, TakesTheStoresKeyFromTheSettingsAndTheSandboxSignsWithItsOtherHalf) {
    // The environment variable must be set, because getenv returns null otherwise and a
    // std::string cannot be built from null.
    std::ifstream file(std::string(std::getenv("MATINEE_SOURCE_DIR")) + "/content/settings.json");
    std::stringstream text;
    text << file.rdbuf();
    const auto validator = StoreReceiptValidator::FromSettings(text.str());
    // Both halves come from the same settings text. The receipt signed below is accepted only if
    // they form a pair, so the two keys must be changed together.
    const auto sandboxKey =
        store::ReceiptSigner::FromSecretKey(store::SandboxStore::Settings::FromJson(text.str()).signingKey);
    // Stops the test here if the key could not be read, since the signer is dereferenced below.
    ASSERT_TRUE(sandboxKey) << "the sandbox's test key is whole";
    rules::ProductConfig popcorn;
    popcorn.id = "popcorn_small";
    EXPECT_EQ(validator.ProvenTransaction(popcorn, sandboxKey->MakeReceipt("popcorn_small", "t1")), "t1");

    // A key that is missing, is a number or is not accepted as a key must throw, rather than yield
    // a validator that silently refuses every receipt.
    for (const char* settings :
         {R"({"store": {}})", R"({"store": {"receiptKey": 5}})", R"({"store": {"receiptKey": "c2hvcnQ="}})"}) {
        SCOPED_TRACE(settings);
        EXPECT_THROW(StoreReceiptValidator::FromSettings(settings), std::invalid_argument);
    }
}

} // namespace
} // namespace monetization
