#include "Economy.h"
#include "rules/profile/LocalProfileManager.h"
#include "rules/profile/LocalProfileStorage.h"
#include "rules/profile/ProfileMigration.h"
#include "rules/profile/StandardProfileMode.h"

#include <cerrno>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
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
    /// The profile as the next start will load it from the folder.
    rules::Profile StoredProfile() const {
        rules::LocalProfileStorage reader(folder);
        auto load = reader.LoadAsync();
        EXPECT_TRUE(load.IsDone());
        const auto profile = load.Result();
        EXPECT_TRUE(profile.has_value());
        return profile.value_or(rules::Profile{});
    }
    std::int64_t StoredSoft() const {
        const rules::Profile profile = StoredProfile();
        const auto* soft = profile.currencies.TryGet(static_cast<int>(CurrencyId::Soft));
        return soft ? *soft : -1;
    }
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

// A purchase writes in turn: the store records the payment, the profile takes the grant with its transaction, the
// store drops the confirmed purchase. A kill mid-write leaves the file as it was before, so runs that stop after
// their Nth write, for every N, stand for a kill at every moment of the purchase.
TEST_F(PurchaseStopTest, AStopAfterAnyWriteOfAPurchaseGrantsItExactlyOnce) {
    /// What a stopped run left on disk: pending purchases, and the popcorn in the profile.
    std::set<std::pair<std::size_t, std::int64_t>> left;
    for (int landed = 0; landed < 10; ++landed) {
        SCOPED_TRACE("stopped after " + std::to_string(landed) + " writes");
        fs::remove_all(folder);
        fs::create_directories(folder);
        Run();
        ASSERT_EQ(StoredSoft(), 100);

        base::DurableFile::InjectFault(base::DurableFile::Fault{base::DurableFile::Step::Create, EIO, landed});
        iap->PurchaseItem("popcorn_pack", {});
        Frames();
        base::DurableFile::InjectFault(std::nullopt);
        const std::size_t pending = StoredPending();
        const std::int64_t soft = StoredSoft();
        left.emplace(pending, soft);
        // Charged once the store recorded it; then it must be granted exactly once, however the runs go on.
        const bool paid = pending > 0 || soft > 100;
        for (int run = 2; run <= 3; ++run) {
            SCOPED_TRACE("run " + std::to_string(run));
            Run();
            EXPECT_EQ(Balance(CurrencyId::Soft), paid ? 200 : 100);
            EXPECT_EQ(StoredSoft(), paid ? 200 : 100);
            EXPECT_EQ(StoredPending(), 0u) << "confirmed";
            EXPECT_EQ(StoredProfile().grantedTransactions.size(), paid ? 1u : 0u);
        }
        if (pending == 0 && soft == 200) {
            break; // every write of the purchase landed
        }
    }
    using Left = std::pair<std::size_t, std::int64_t>;
    EXPECT_EQ(left, (std::set<Left>{{0, 100}, {1, 100}, {1, 200}, {0, 200}}))
        << "not charged; charged and not granted; granted and not confirmed; confirmed";
}

} // namespace
} // namespace monetization
