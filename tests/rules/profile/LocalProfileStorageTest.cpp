/*
 * Runs the profile storage against real files in a temporary folder and checks what a load
 * returns, what it logs and which files remain. The base fixture gives a test an empty folder and
 * a storage on it; the derived one takes the two files a save leaves, puts altered bytes in their
 * place and loads them through a new storage object. Storage operations are tasks that finish
 * through the main loop, so Await pumps that loop before a test looks at the result or at the
 * disk.
 */
#include "rules/profile/LocalProfileStorage.h"

#include "../RulesTestSupport.h"
#include "base/DurableFile.h"
#include "base/MainLoop.h"

#include <filesystem>
#include <fstream>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sstream>
#include <unistd.h>

namespace rules {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using ::testing::HasSubstr;
using testing::LogCapture;
using ::testing::Not;

// The five seconds apply to one turn of the loop, not to the whole task. ADD_FAILURE is used
// because the fatal FAIL can only stand in a function that returns void.
template <typename T> T Await(base::Task<T> task) {
    while (!task.IsDone()) {
        if (!base::MainLoop::Main().WaitAndDrain(5s)) {
            ADD_FAILURE() << "the operation never completed";
            break;
        }
    }
    return task.Result();
}

// Holds an inventory and both currencies, the parts whose absence makes a stored profile unusable
// in the tests below. The empty progress of School checks that an empty text survives the round
// trip.
Profile PlayedProfile() {
    Profile profile;
    profile.inventory.emplace().availableSkins.Add("KQ", SkinCollection{}).skins = {"kq_bob"};
    // Key 2 goes in before key 1 so that a load which sorted the keys would be noticed.
    profile.currencies.Add(2, 7);
    profile.currencies.Add(1, 150);
    profile.storiesProgress.Add("Movie", "m1_Script2");
    profile.storiesProgress.Add("School", "");
    profile.info.emplace().sessionCount = 4;
    profile.lastDailyRewardDay = 3;
    return profile;
}

// Binary mode keeps the bytes unchanged for exact comparison. A file that cannot be opened reads
// as an empty string, so whether a file is there has to be checked separately.
std::string ReadFile(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::stringstream content;
    content << file.rdbuf();
    return content.str();
}

// Replaces the former content. The temporary stream is closed at the end of the statement, so the
// bytes are written out before the caller goes on.
void WriteFile(const fs::path& path, const std::string& content) {
    std::ofstream(path, std::ios::binary) << content;
}

class LocalProfileStorageTest : public ::testing::Test {
protected:
    LocalProfileStorageTest() {
        // Clears what an earlier process with the same id may have left. The members are
        // initialised before this body runs, so the storage object is created before its folder is
        // made ready.
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    ~LocalProfileStorageTest() override {
        // Outstanding writes must end before the folder is deleted, or one could still be working
        // in it.
        EXPECT_TRUE(base::DurableFile::WaitForWrites(5s));
        fs::remove_all(folder);
    }

    // The process id keeps test processes that run side by side apart. The folder must stay
    // declared above the storage, which is initialised from it.
    fs::path folder = fs::temp_directory_path() / ("profile-storage-test-" + std::to_string(::getpid()));
    LocalProfileStorage storage{folder};
};

TEST_F(LocalProfileStorageTest, NoFileIsNoProfileAndNothingIsLogged) {
    LogCapture log;
    EXPECT_EQ(Await(storage.LoadAsync()), std::nullopt);
    EXPECT_EQ(log.Text(), "");
    // Dropping a profile that was never saved counts as success.
    EXPECT_TRUE(Await(storage.Drop()));
}

TEST_F(LocalProfileStorageTest, ASavedProfileLoadsBackEqualWithItsMapOrder) {
    const Profile profile = PlayedProfile();
    EXPECT_TRUE(Await(storage.SaveAsync(profile)));
    EXPECT_EQ(ReadFile(storage.FilePath()), profile.Encode()) << "the file is exactly the encoding";
    const auto loaded = Await(storage.LoadAsync());
    ASSERT_TRUE(loaded);
    EXPECT_EQ(*loaded, profile);
    // The keys are collected in iteration order: {2, 1} is the order of insertion, where a map
    // sorted by key would give {1, 2}.
    std::vector<int> order;
    for (const auto& [currency, balance] : loaded->currencies) {
        order.push_back(currency);
    }
    EXPECT_EQ(order, (std::vector<int>{2, 1}));
    EXPECT_EQ(loaded->lastDailyRewardDay, 3);
}

TEST_F(LocalProfileStorageTest, OverlappingSavesBothSucceedAndTheNewestStays) {
    Profile profile = PlayedProfile();
    // The second save is requested before the first is awaited. Currency 1 goes from 150 to 1 in
    // between, so loading 150 would mean that the older bytes landed last.
    auto first = storage.SaveAsync(profile);
    profile.currencies.Set(1, 1);
    auto second = storage.SaveAsync(profile);
    EXPECT_TRUE(Await(std::move(first)));
    EXPECT_TRUE(Await(std::move(second)));
    EXPECT_EQ(Await(storage.LoadAsync())->currencies.At(1), 1);
}

TEST_F(LocalProfileStorageTest, AFailedSaveAnswersFalseAndTheNextSaveProceeds) {
    const Profile profile = PlayedProfile();
    // The folder does not exist yet, so the write fails. The failure arrives as false and a log
    // line, not as a failed task, and the same object must be able to save once the folder is
    // there.
    LocalProfileStorage blocked{folder / "missing-folder"};
    LogCapture log;
    EXPECT_FALSE(Await(blocked.SaveAsync(profile)));
    EXPECT_THAT(log.Text(), HasSubstr("Unable to save profile to local storage: "));
    fs::create_directories(folder / "missing-folder");
    EXPECT_TRUE(Await(blocked.SaveAsync(profile))) << "the next save proceeds normally";
}

TEST_F(LocalProfileStorageTest, AnUnusableFileIsKeptAsideNeverOverwritten) {
    Profile withoutInventory = PlayedProfile();
    withoutInventory.inventory.reset();
    Profile withoutTickets = PlayedProfile();
    withoutTickets.currencies.Remove(2);
    const std::string whole = PlayedProfile().Encode();
    struct Case {
        std::string name;
        std::string content;
    };
    // The last two contents are proper encodings that lack something a profile must have, the
    // inventory or currency 2. An empty file is also unusable: it is logged and set aside, unlike
    // a missing file, which loads silently as no profile.
    const std::vector<Case> cases = {
        {"garbage", "\xff\xff\xff\xff not a profile"},
        {"empty", ""},
        {"cut inside a record", whole.substr(0, whole.size() - 3)},
        {"without inventory", withoutInventory.Encode()},
        {"without tickets", withoutTickets.Encode()},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        // Nothing has been saved in this folder yet, so there is no copy to go on from and the
        // load has to answer with no profile.
        WriteFile(storage.FilePath(), cases[i].content);
        LogCapture log;
        EXPECT_EQ(Await(storage.LoadAsync()), std::nullopt) << cases[i].name;
        EXPECT_THAT(log.Text(), HasSubstr("Unable to load profile from local storage: ")) << cases[i].name;
        EXPECT_FALSE(fs::exists(storage.FilePath())) << cases[i].name;
        // The cases share one folder, so the number grows with each file set aside: the first case
        // gives unusable-1 and the fifth unusable-5, with the earlier ones left in place.
        const auto aside = folder / ("LocalProfile.unusable-" + std::to_string(i + 1) + ".bytes");
        EXPECT_EQ(ReadFile(aside), cases[i].content) << cases[i].name;
    }
    EXPECT_TRUE(Await(storage.SaveAsync(PlayedProfile())));
    EXPECT_EQ(ReadFile(folder / "LocalProfile.unusable-1.bytes"), cases[0].content);
}

/// The profile's two files as a save leaves them.
struct Stored {
    std::string profile;
    std::string copy;
};

// Begins with files written by a real save, so a test differs from them only in the bytes it
// changes on purpose.
class DamagedProfileTest : public LocalProfileStorageTest {
protected:
    Stored Save(const Profile& profile) {
        EXPECT_TRUE(Await(storage.SaveAsync(profile)));
        return Stored{ReadFile(storage.FilePath()), ReadFile(storage.CopyFilePath())};
    }
    // Writes both files directly, past the storage, and so also undoes whatever an earlier load
    // moved or replaced.
    void Put(const Stored& stored) {
        WriteFile(storage.FilePath(), stored.profile);
        WriteFile(storage.CopyFilePath(), stored.copy);
    }
    /// What a fresh run loads from the files as they stand.
    std::optional<Profile> LoadInANewRun() {
        // A new object knows only what is in the folder; nothing that the fixture's own storage
        // remembers can help the load.
        LocalProfileStorage fresh{folder};
        return Await(fresh.LoadAsync());
    }
};

TEST_F(DamagedProfileTest, AProfileCutShortOrFlippedThatStillDecodesIsKeptAsideAndTheLastGoodOneGoesOn) {
    const Profile good = PlayedProfile();
    const Stored stored = Save(good);
    // The damages that the plain encoding cannot show: the longest cut, and the last single bit flip, after which
    // it still decodes to a profile that holds all a profile must.
    const auto stillUsable = [&](const std::string& bytes) {
        try {
            const Profile decoded = Profile::Decode(bytes);
            // Bytes that decode to the same profile show no damage, and bytes without inventory or
            // without both currencies would be refused for that reason alone. What passes here can
            // only be recognised by comparing with something outside the profile file.
            return decoded != good && decoded.inventory && decoded.currencies.size() == 2;
        } catch (const std::exception&) {
            return false;
        }
    };
    std::string cut;
    // Starts one byte short of the whole and stops at the first usable prefix, which is therefore
    // the longest. The empty prefix is not tried.
    for (std::size_t size = stored.profile.size() - 1; size > 0 && cut.empty(); --size) {
        if (stillUsable(stored.profile.substr(0, size))) {
            cut = stored.profile.substr(0, size);
        }
    }
    std::string flipped;
    // The test comes before the decrement, so the body sees the numbers from size * 8 - 1 down to
    // 0. For a file of 10 bytes the first is 79: byte 9, mask 1 << 7.
    for (std::size_t bit = stored.profile.size() * 8; bit-- > 0 && flipped.empty();) {
        std::string candidate = stored.profile;
        candidate[bit / 8] = static_cast<char>(candidate[bit / 8] ^ (1 << (bit % 8)));
        if (stillUsable(candidate)) {
            flipped = candidate;
        }
    }
    // Without a usable cut and flip the cases below would run on empty files and check something
    // else.
    ASSERT_FALSE(cut.empty());
    ASSERT_FALSE(flipped.empty());
    struct Case {
        std::string name;
        std::string damaged;
    };
    const std::vector<Case> cases = {{"cut short", cut}, {"one bit flipped", flipped}};
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        // The whole copy is put back for each case, so only the profile file is damaged when the
        // load starts.
        Put({cases[i].damaged, stored.copy});
        LogCapture log;
        const auto loaded = LoadInANewRun();
        ASSERT_TRUE(loaded);
        EXPECT_EQ(*loaded, good) << "the game goes on from the last good profile";
        EXPECT_THAT(log.Text(), HasSubstr("Unable to load profile from local storage: it is damaged"));
        EXPECT_THAT(log.Text(), HasSubstr("goes on from the last good profile"));
        const auto aside = folder / ("LocalProfile.unusable-" + std::to_string(i + 1) + ".bytes");
        EXPECT_EQ(ReadFile(aside), cases[i].damaged) << "the damaged file is kept aside";
    }
}

TEST_F(DamagedProfileTest, AKillAtAnyMomentOfOverlappingSavesLeavesFilesThatAgree) {
    Profile before = PlayedProfile();
    const Stored first = Save(before);
    Profile middle = before;
    // Currency 1 tells the three profiles apart: 150 before, 10 in the middle, 20 in the newest.
    middle.currencies.Set(1, 10);
    Profile newest = before;
    newest.currencies.Set(1, 20);
    auto saveMiddle = storage.SaveAsync(middle);
    auto saveNewest = storage.SaveAsync(newest);
    EXPECT_TRUE(Await(std::move(saveMiddle)));
    EXPECT_TRUE(Await(std::move(saveNewest)));
    const std::string lastCopy = ReadFile(storage.CopyFilePath());
    // Each file is replaced whole, the copy before the profile: these are the pairs that a kill can leave.
    struct Case {
        std::string name;
        Stored stored;
        Profile expected;
    };
    // The encodings can serve as profile files because a save writes exactly the encoding. A
    // profile older than the copy is not damage: both mixed pairs must load the newest state with
    // no error logged and no file set aside.
    const std::vector<Case> cases = {
        {"before the saves", first, before},
        {"after the newest copy, the profile still the first", {first.profile, lastCopy}, newest},
        {"after the newest copy, the profile the middle one", {middle.Encode(), lastCopy}, newest},
        {"after both writes of the newest", {newest.Encode(), lastCopy}, newest},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Put(c.stored);
        LogCapture log;
        const auto loaded = LoadInANewRun();
        ASSERT_TRUE(loaded);
        EXPECT_EQ(*loaded, c.expected);
        EXPECT_THAT(log.Text(), Not(HasSubstr("error"))) << log.Text();
        EXPECT_FALSE(fs::exists(folder / "LocalProfile.unusable-1.bytes"));
    }
}

TEST_F(DamagedProfileTest, ADamagedCopyIsKeptAsideAndTheProfileLoadsAsItIs) {
    const Profile good = PlayedProfile();
    Stored stored = Save(good);
    // Flips one bit in the middle byte of the copy. The profile file stays whole, so the load must
    // return it and only report the copy.
    stored.copy[stored.copy.size() / 2] = static_cast<char>(stored.copy[stored.copy.size() / 2] ^ 0x10);
    Put(stored);
    LogCapture log;
    EXPECT_EQ(LoadInANewRun(), good);
    EXPECT_THAT(log.Text(), HasSubstr("The profile's copy cannot be used: it is damaged"));
    // A copy set aside keeps its own ending, .copy, where a profile gets .bytes.
    EXPECT_EQ(ReadFile(folder / "LocalProfile.unusable-1.copy"), stored.copy);
    EXPECT_TRUE(Await(storage.SaveAsync(good)));
    EXPECT_EQ(LoadInANewRun(), good) << "the next save writes a whole copy again";
}

TEST_F(DamagedProfileTest, AHugeProfileIsRefusedBeforeItIsRead) {
    const Profile good = PlayedProfile();
    Save(good);
    // Grows the file to 2147483648 bytes. The shift is done in uintmax_t because that value does
    // not fit in a 32-bit int.
    fs::resize_file(storage.FilePath(), std::uintmax_t{2} << 30);
    LogCapture log;
    // The profile comes from the copy that the save above left, as the enlarged file is refused.
    EXPECT_EQ(LoadInANewRun(), good);
    EXPECT_THAT(log.Text(), HasSubstr("Unable to load profile from local storage: "));
    // The full size shows that the refused file was set aside whole, not trimmed.
    EXPECT_EQ(fs::file_size(folder / "LocalProfile.unusable-1.bytes"), std::uintmax_t{2} << 30);
}

} // namespace
} // namespace rules
