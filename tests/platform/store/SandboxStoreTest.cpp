#include "platform/store/SandboxStore.h"

#include "base/Awaitables.h"
#include "base/DurableFile.h"
#include "base/FrameClock.h"

#include <deque>
#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;
using namespace store;

class AnsweringSheet final : public IPurchaseSheet {
public:
    std::deque<bool> answers;
    base::Task<bool> Ask(StoreProduct) override {
        co_await base::NextFrame();
        const bool answer = answers.front();
        answers.pop_front();
        co_return answer;
    }
};

class RecordingListener final : public IStoreListener {
public:
    IStoreController* controller = nullptr;
    std::vector<StoreProduct> processed;
    std::vector<PurchaseFailureReason> failures;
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

class SandboxStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        base::FrameClock::Main().Reset();
        std::filesystem::remove_all(_folder);
    }
    void TearDown() override {
        base::DurableFile::WaitForWrites(5s);
        std::filesystem::remove_all(_folder);
    }
    static void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            base::FrameClock::Main().Advance(16ms);
            base::DurableFile::WaitForWrites(5s);
        }
    }
    std::unique_ptr<SandboxStore> Start(RecordingListener& listener) {
        auto sandbox =
            std::make_unique<SandboxStore>(_folder, std::map<std::string, double>{{"tickets_s", 1.99}}, _sheet);
        sandbox->Initialize(listener, {{"tickets_s", {{"GooglePlay", "g.tickets_s"}, {"AppleAppStore", "a.tickets_s"}}},
                                       {"ios_only", {{"AppleAppStore", "a.only"}}},
                                       {"unpriced", {{"GooglePlay", "g.unpriced"}}}});
        Frames(3);
        return sandbox;
    }

    std::filesystem::path _folder =
        std::filesystem::temp_directory_path() /
        (std::string("sandbox-store-") + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    AnsweringSheet _sheet;
};

TEST_F(SandboxStoreTest, ListsItsProductsAndSignsEachPurchaseForThatProduct) {
    RecordingListener listener;
    auto sandbox = Start(listener);
    ASSERT_NE(listener.controller, nullptr);
    ASSERT_NE(sandbox->FindProduct("tickets_s"), nullptr);
    EXPECT_EQ(sandbox->FindProduct("tickets_s")->localizedPriceString, "1.99");
    EXPECT_EQ(sandbox->FindProduct("ios_only"), nullptr);
    EXPECT_FALSE(sandbox->FindProduct("unpriced")->availableToPurchase);

    _sheet.answers = {true};
    sandbox->InitiatePurchase("tickets_s", "tickets_s");
    Frames(3);
    ASSERT_EQ(listener.processed.size(), 1u);
    const std::string receipt = listener.processed[0].receipt;
    const ReceiptSigner& signer = *sandbox->Signer();
    EXPECT_TRUE(signer.Verify(receipt, "tickets_s"));
    EXPECT_FALSE(signer.Verify(receipt, "tickets_l")) << "a receipt proves one product only";
    EXPECT_FALSE(signer.Verify("", "tickets_s"));
    std::string altered = receipt;
    char& digit = altered[altered.find("sandbox-") + 8]; // the transaction is random: change it to what it is not
    digit = digit == 'f' ? '0' : 'f';
    EXPECT_FALSE(signer.Verify(altered, "tickets_s")) << "a changed transaction breaks the signature";

    const auto other = ReceiptSigner::Open(_folder / "elsewhere");
    ASSERT_TRUE(other);
    EXPECT_FALSE(other->Verify(receipt, "tickets_s")) << "another key's receipt is forged";
    EXPECT_FALSE(signer.Verify(other->MakeReceipt("tickets_s", "sandbox-1"), "tickets_s"));

    const auto key = std::filesystem::status(_folder / "receipt-signing.key").permissions();
    EXPECT_EQ(key & (std::filesystem::perms::group_all | std::filesystem::perms::others_all),
              std::filesystem::perms::none);
}

TEST_F(SandboxStoreTest, UnconfirmedPurchasesComeBackAtTheNextStartUntilConfirmed) {
    {
        RecordingListener listener;
        auto sandbox = Start(listener);
        _sheet.answers = {true};
        sandbox->InitiatePurchase("tickets_s", "tickets_s");
        Frames(3);
        ASSERT_EQ(sandbox->PendingPurchases().size(), 1u);
    }
    std::string transaction;
    {
        RecordingListener listener;
        auto sandbox = Start(listener);
        ASSERT_EQ(listener.processed.size(), 1u) << "the paid purchase is delivered again";
        transaction = listener.processed[0].transactionId;
        EXPECT_TRUE(sandbox->Signer()->Verify(listener.processed[0].receipt, "tickets_s"));
        sandbox->ConfirmPendingPurchase(listener.processed[0]);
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
    _sheet.answers = {false, true};
    sandbox->InitiatePurchase("tickets_s", "");
    sandbox->InitiatePurchase("tickets_s", "");
    sandbox->InitiatePurchase("unpriced", "");
    Frames(3);
    EXPECT_EQ(listener.failures, (std::vector<PurchaseFailureReason>{PurchaseFailureReason::ExistingPurchasePending,
                                                                     PurchaseFailureReason::ProductUnavailable,
                                                                     PurchaseFailureReason::UserCancelled}));
    EXPECT_TRUE(listener.processed.empty());
    EXPECT_TRUE(sandbox->PendingPurchases().empty());
}

} // namespace
