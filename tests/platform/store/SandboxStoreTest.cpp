/*
 * Runs a SandboxStore through whole purchases over a folder in the temporary directory, with a
 * scripted payment sheet and a listener that records what the store reports. Start and Buy both
 * end by calling Frames, because the store's work moves on as the main frame clock advances and
 * its file writes finish. A restart is acted out by destroying one store and starting another over
 * the same folder, so the pending file is what links the two. Receipts are checked with a verifier
 * made from the public half of the signing key.
 */
#include "platform/store/SandboxStore.h"

#include "base/Awaitables.h"
#include "base/DurableFile.h"
#include "base/FrameClock.h"
#include "base/TestSupport.h"

#include <deque>
#include <fstream>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sstream>

namespace {

using namespace std::chrono_literals;
using namespace store;
using ::testing::HasSubstr;
namespace fs = std::filesystem;

class AnsweringSheet final : public IPurchaseSheet {
public:
    std::deque<bool> answers;
    int asked = 0;
    // Takes its answer one frame after the question, so a purchase stays open long enough for a
    // second one to overlap it. Queue an answer for each expected question first: front() on an
    // empty deque is undefined.
    base::Task<bool> Ask(StoreProduct) override {
        ++asked;
        co_await base::NextFrame();
        const bool answer = answers.front();
        answers.pop_front();
        co_return answer;
    }
};

class RecordingListener final : public IStoreListener {
public:
    // Stays null until the store reports success, which is how a test tells that Initialize got
    // through.
    IStoreController* controller = nullptr;
    std::vector<StoreProduct> processed;
    std::vector<PurchaseFailureReason> failures;
    // Pending leaves the purchase unconfirmed, so it stays in the store until
    // ConfirmPendingPurchase is called.
    PurchaseProcessingResult answer = PurchaseProcessingResult::Pending;

    void OnInitialized(IStoreController& c) override { controller = &c; }
    void OnInitializeFailed(InitializationFailureReason, const std::string&) override {}
    PurchaseProcessingResult ProcessPurchase(const StoreProduct& product) override {
        processed.push_back(product);
        return answer;
    }
    void OnPurchaseFailed(const StoreProduct&, PurchaseFailureReason reason, const std::string&) override {
        failures.push_back(reason);
    }
};

// Reads bytes without line-end translation, so contents can be compared exactly. A file that
// cannot be opened reads as an empty string.
std::string ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

void WriteFile(const fs::path& file, const std::string& content) {
    fs::create_directories(file.parent_path());
    // The unnamed stream closes at the end of this statement, so the content is written out before
    // a store starts on the folder.
    std::ofstream(file, std::ios::binary) << content;
}

class SandboxStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        base::FrameClock::Main().Reset();
        fs::remove_all(_folder);
    }
    void TearDown() override {
        // Writes may still be under way when the test body ends; waiting first keeps one from
        // landing in the folder while it is removed.
        base::DurableFile::WaitForWrites(5s);
        fs::remove_all(_folder);
    }
    static void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            base::FrameClock::Main().Advance(16ms);
            // Finishing the writes within each step lets code that waits for one go on at a
            // following frame, whatever the speed of the disk.
            base::DurableFile::WaitForWrites(5s);
        }
    }
    std::unique_ptr<SandboxStore> Start(RecordingListener& listener, std::string signingKey) {
        auto sandbox = std::make_unique<SandboxStore>(
            _folder, SandboxStore::Settings{{{"tickets_s", 1.99}}, std::move(signingKey)}, _sheet);
        // The three products differ on purpose: tickets_s has a Google id and a price, ios_only
        // has no Google id and so is not listed at all, and unpriced is listed but cannot be
        // bought.
        sandbox->Initialize(listener, {{"tickets_s", {{"GooglePlay", "g.tickets_s"}, {"AppleAppStore", "a.tickets_s"}}},
                                       {"ios_only", {{"AppleAppStore", "a.only"}}},
                                       {"unpriced", {{"GooglePlay", "g.unpriced"}}}});
        Frames(3);
        return sandbox;
    }
    std::unique_ptr<SandboxStore> Start(RecordingListener& listener) { return Start(listener, _key.SecretKey()); }
    /// Buys once, paying on the sheet; the purchase stays pending.
    void Buy(SandboxStore& sandbox) {
        // Replaces the whole queue, so answers left over from an earlier step cannot pay for this
        // purchase.
        _sheet.answers = {true};
        sandbox.InitiatePurchase("tickets_s", "tickets_s");
        Frames(3);
    }

    // The test's own name keeps the folders of different tests apart, while the stores started
    // within one test share theirs.
    fs::path _folder = fs::temp_directory_path() / (std::string("sandbox-store-") +
                                                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
    AnsweringSheet _sheet;
    // Must be declared before _verifier, whose initializer reads the public key from it; members
    // are initialized in order of declaration.
    ReceiptSigner _key = ReceiptSigner::Generate();
    ReceiptVerifier _verifier = *ReceiptVerifier::FromPublicKey(_key.PublicKey());
};

TEST_F(SandboxStoreTest, ListsItsProductsAndSignsEachPurchaseForThatProductAndTransaction) {
    RecordingListener listener;
    auto sandbox = Start(listener);
    ASSERT_NE(listener.controller, nullptr);
    ASSERT_NE(sandbox->FindProduct("tickets_s"), nullptr);
    EXPECT_EQ(sandbox->FindProduct("tickets_s")->localizedPriceString, "1.99");
    EXPECT_EQ(sandbox->FindProduct("ios_only"), nullptr);
    EXPECT_FALSE(sandbox->FindProduct("unpriced")->availableToPurchase);

    Buy(*sandbox);
    ASSERT_EQ(listener.processed.size(), 1u);
    const std::string receipt = listener.processed[0].receipt;
    EXPECT_EQ(_verifier.Verify(receipt, "tickets_s"), listener.processed[0].transactionId);
    EXPECT_EQ(_verifier.Verify(receipt, "tickets_l"), std::nullopt) << "a receipt proves one product only";
    EXPECT_EQ(_verifier.Verify("", "tickets_s"), std::nullopt);
    std::string altered = receipt;
    // "sandbox-" has eight characters, so adding 8 to its position gives the first character after
    // the prefix.
    char& digit = altered[altered.find("sandbox-") + 8]; // the transaction is random: change it to what it is not
    digit = digit == 'f' ? '0' : 'f';
    EXPECT_EQ(_verifier.Verify(altered, "tickets_s"), std::nullopt) << "a changed transaction breaks the signature";

    const ReceiptSigner other = ReceiptSigner::Generate();
    EXPECT_EQ(_verifier.Verify(other.MakeReceipt("tickets_s", "sandbox-1"), "tickets_s"), std::nullopt)
        << "another key's receipt is forged";
    EXPECT_THAT(ReadFile(_folder / SandboxStore::PendingFile), HasSubstr(listener.processed[0].transactionId));
    // A missing file would pass this check too, as it reads as empty; the line above has already
    // shown that the file has content.
    EXPECT_EQ(ReadFile(_folder / SandboxStore::PendingFile).find(_key.SecretKey()), std::string::npos);
}

TEST_F(SandboxStoreTest, UnconfirmedPurchasesComeBackAtTheNextStartUntilConfirmed) {
    {
        RecordingListener listener;
        auto sandbox = Start(listener);
        Buy(*sandbox);
        // The store is destroyed at the end of this block with the purchase still unconfirmed, as
        // if the game had been closed.
        ASSERT_EQ(sandbox->PendingPurchases().size(), 1u);
    }
    std::string transaction;
    {
        RecordingListener listener;
        auto sandbox = Start(listener);
        ASSERT_EQ(listener.processed.size(), 1u) << "the paid purchase is delivered again";
        transaction = listener.processed[0].transactionId;
        EXPECT_EQ(_verifier.Verify(listener.processed[0].receipt, "tickets_s"), transaction);
        sandbox->ConfirmPendingPurchase(listener.processed[0]);
        // Gives the confirmation its frame and its file write before the store goes away; the
        // third start reads the result.
        Frames(1);
    }
    RecordingListener listener;
    auto sandbox = Start(listener);
    EXPECT_TRUE(listener.processed.empty());
    EXPECT_FALSE(transaction.empty());
}

TEST_F(SandboxStoreTest, CancelledUnavailableAndOverlappingPurchasesFail) {
    RecordingListener listener;
    auto sandbox = Start(listener);
    // Just the first purchase should reach the sheet and take the false. Had the second one asked
    // as well, it would have taken the true and shown up in processed.
    _sheet.answers = {false, true};
    sandbox->InitiatePurchase("tickets_s", "");
    sandbox->InitiatePurchase("tickets_s", "");
    sandbox->InitiatePurchase("unpriced", "");
    Frames(3);
    // The order is that of reporting, not of the calls: the second and third calls are refused
    // before the sheet has answered the first. The third gets ProductUnavailable although the
    // first is still open.
    EXPECT_EQ(listener.failures, (std::vector<PurchaseFailureReason>{PurchaseFailureReason::ExistingPurchasePending,
                                                                     PurchaseFailureReason::ProductUnavailable,
                                                                     PurchaseFailureReason::UserCancelled}));
    EXPECT_TRUE(listener.processed.empty());
    EXPECT_TRUE(sandbox->PendingPurchases().empty());
}

TEST_F(SandboxStoreTest, WithADamagedSigningKeyNothingIsChargedYetEarlierPurchasesComeBack) {
    {
        RecordingListener listener;
        auto sandbox = Start(listener);
        Buy(*sandbox);
    }
    std::string flipped = _key.SecretKey();
    // Puts a different letter in the same place, so the key keeps its length and differs in one
    // character.
    flipped[5] = flipped[5] == 'A' ? 'B' : 'A';
    const struct {
        const char* name;
        std::string key;
    } cases[] = {
        {"no key", ""},
        {"a flipped bit", flipped},
        {"cut short", _key.SecretKey().substr(0, 40)},
        {"not a key", "not a key at all"},
    };
    // The cases share one folder. The purchase is never confirmed and the new attempt is refused,
    // so each round starts again with exactly one pending purchase.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Must exist before Start, since the complaint about the key is logged while the store
        // starts.
        base::testing::LogCapture log;
        RecordingListener listener;
        auto sandbox = Start(listener, c.key);
        EXPECT_THAT(log.Text(), HasSubstr("\"store\".\"sandboxSigningKey\""));
        ASSERT_EQ(listener.processed.size(), 1u) << "the purchase paid before still comes back";
        // The receipt was signed with the good key in the first run, so it still verifies although
        // this store's own key is unusable.
        EXPECT_EQ(_verifier.Verify(listener.processed[0].receipt, "tickets_s"), listener.processed[0].transactionId);

        _sheet.asked = 0;
        // A yes is waiting, so a store that did ask would complete the purchase and be caught by
        // the checks below.
        _sheet.answers = {true};
        sandbox->InitiatePurchase("tickets_s", "tickets_s");
        Frames(3);
        EXPECT_EQ(_sheet.asked, 0) << "the player is not asked to pay";
        EXPECT_EQ(listener.failures, std::vector<PurchaseFailureReason>{PurchaseFailureReason::PurchasingUnavailable});
        EXPECT_EQ(sandbox->PendingPurchases().size(), 1u);
    }
}

TEST_F(SandboxStoreTest, ADamagedPendingFileIsKeptAsideAndNotOverwrittenByTheNextPurchase) {
    // The text breaks off inside the receipt string, as after a write that was cut short, so it is
    // not valid JSON.
    const std::string damaged = "[{\"productId\": \"tickets_s\", \"receipt\": \"{\\\"Sig";
    WriteFile(_folder / SandboxStore::PendingFile, damaged);
    base::testing::LogCapture log;
    RecordingListener listener;
    auto sandbox = Start(listener);
    EXPECT_TRUE(listener.processed.empty());
    const fs::path aside = _folder / "pending-purchases.unusable-1.json";
    EXPECT_THAT(log.Text(), HasSubstr(aside.string()));

    // This purchase writes a new pending file. The checks below make sure that the damaged bytes
    // stayed in the file set aside and that the new transaction went to the usual one.
    Buy(*sandbox);
    ASSERT_EQ(listener.processed.size(), 1u);
    EXPECT_EQ(ReadFile(aside), damaged);
    EXPECT_THAT(ReadFile(_folder / SandboxStore::PendingFile), HasSubstr(listener.processed[0].transactionId));
}

} // namespace
