#include "Economy.h"
#include "rules/profile/LocalProfileManager.h"
#include "rules/profile/LocalProfileStorage.h"
#include "rules/profile/ProfileMigration.h"
#include "rules/profile/StandardProfileMode.h"

#include <cerrno>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace monetization {
namespace {

namespace fs = std::filesystem;
using rules::CurrencyId;

std::string ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

/// The shop's economy with the profile in its file beside the store's, so that every write of a purchase goes
/// through the durable writer, where a test can stop the run after any of them.
class PurchaseStopTest : public ::testing::Test, public testing::Economy {
protected:
    PurchaseStopTest() {
        profileManager = &stored;
        Start();
    }
    ~PurchaseStopTest() override { base::DurableFile::InjectFault(std::nullopt); }

    /// A new run over the same folder: the game starts again and the store delivers what it kept.
    void Run() {
        Start();
        iap->Initialize();
        Frames();
    }
    rules::Profile StoredProfile() const {
        return rules::Profile::Decode(ReadFile(folder / rules::LocalProfileStorage::LocalProfilePath));
    }
    std::int64_t StoredSoft() const { return StoredProfile().currencies.At(static_cast<int>(CurrencyId::Soft)); }
    std::size_t StoredPending() const {
        const auto file = folder / store::SandboxStore::PendingFile;
        return fs::exists(file) ? nlohmann::json::parse(ReadFile(file)).size() : 0;
    }

    rules::ProfileMigration migration;
    rules::StandardProfileMode mode;
    rules::testing::FakeTerms terms;
    rules::LocalProfileStorage storage{folder};
    rules::LocalProfileManager stored{migration, mode, storage, time, terms};
};

// A purchase writes three times: the store records the payment, the profile takes the grant with its transaction,
// the store drops the confirmed purchase. A kill mid-write leaves the file as it was before, so a run that stops
// after its Nth write stands for a kill at every moment of the purchase.
TEST_F(PurchaseStopTest, AStopAfterAnyWriteOfAPurchaseGrantsItExactlyOnce) {
    const struct {
        int landed;
        std::size_t pendingLeft;
        std::int64_t softLeft;
    } cases[] = {
        {0, 0, 100}, // the payment could not be recorded, so it was not taken
        {1, 1, 100}, // paid, the grant never reached the disk
        {2, 1, 200}, // granted and saved, never confirmed: the store delivers it again
        {3, 0, 200}, // confirmed
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("stopped after " + std::to_string(c.landed) + " writes");
        fs::remove_all(folder);
        fs::create_directories(folder);
        Run();
        ASSERT_EQ(StoredSoft(), 100);

        base::DurableFile::InjectFault(base::DurableFile::Fault{base::DurableFile::Step::Create, EIO, c.landed});
        iap->PurchaseItem("popcorn_pack", {});
        Frames();
        base::DurableFile::InjectFault(std::nullopt);
        ASSERT_EQ(StoredPending(), c.pendingLeft);
        ASSERT_EQ(StoredSoft(), c.softLeft);

        const std::int64_t paid = c.landed > 0 ? 100 : 0;
        for (int run = 2; run <= 3; ++run) {
            SCOPED_TRACE("run " + std::to_string(run));
            Run();
            EXPECT_EQ(Balance(CurrencyId::Soft), 100 + paid);
            EXPECT_EQ(StoredSoft(), 100 + paid);
            EXPECT_EQ(StoredPending(), 0u) << "confirmed";
            EXPECT_EQ(StoredProfile().grantedTransactions.size(), paid > 0 ? 1u : 0u);
        }
    }
}

} // namespace
} // namespace monetization
