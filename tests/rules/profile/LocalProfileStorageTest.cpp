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

template <typename T> T Await(base::Task<T> task) {
    while (!task.IsDone()) {
        if (!base::MainLoop::Main().WaitAndDrain(5s)) {
            ADD_FAILURE() << "the operation never completed";
            break;
        }
    }
    return task.Result();
}

Profile PlayedProfile() {
    Profile profile;
    profile.inventory.emplace().availableSkins.Add("KQ", SkinCollection{}).skins = {"kq_bob"};
    profile.currencies.Add(2, 7);
    profile.currencies.Add(1, 150);
    profile.storiesProgress.Add("Movie", "m1_Script2");
    profile.storiesProgress.Add("School", "");
    profile.info.emplace().sessionCount = 4;
    profile.lastDailyRewardDay = 3;
    return profile;
}

std::string ReadFile(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::stringstream content;
    content << file.rdbuf();
    return content.str();
}

void WriteFile(const fs::path& path, const std::string& content) {
    std::ofstream(path, std::ios::binary) << content;
}

class LocalProfileStorageTest : public ::testing::Test {
protected:
    LocalProfileStorageTest() {
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    ~LocalProfileStorageTest() override {
        EXPECT_TRUE(base::DurableFile::WaitForWrites(5s));
        fs::remove_all(folder);
    }

    fs::path folder = fs::temp_directory_path() / ("profile-storage-test-" + std::to_string(::getpid()));
    LocalProfileStorage storage{folder};
};

TEST_F(LocalProfileStorageTest, NoFileIsNoProfileAndNothingIsLogged) {
    LogCapture log;
    EXPECT_EQ(Await(storage.LoadAsync()), std::nullopt);
    EXPECT_EQ(log.Text(), "");
    EXPECT_TRUE(Await(storage.Drop()));
}

TEST_F(LocalProfileStorageTest, ASavedProfileLoadsBackEqualWithItsMapOrder) {
    const Profile profile = PlayedProfile();
    EXPECT_TRUE(Await(storage.SaveAsync(profile)));
    EXPECT_EQ(ReadFile(storage.FilePath()), profile.Encode()) << "the file is exactly the encoding";
    const auto loaded = Await(storage.LoadAsync());
    ASSERT_TRUE(loaded);
    EXPECT_EQ(*loaded, profile);
    std::vector<int> order;
    for (const auto& [currency, balance] : loaded->currencies) {
        order.push_back(currency);
    }
    EXPECT_EQ(order, (std::vector<int>{2, 1}));
    EXPECT_EQ(loaded->lastDailyRewardDay, 3);
}

TEST_F(LocalProfileStorageTest, OverlappingSavesBothSucceedAndTheNewestStays) {
    Profile profile = PlayedProfile();
    auto first = storage.SaveAsync(profile);
    profile.currencies.Set(1, 1);
    auto second = storage.SaveAsync(profile);
    EXPECT_TRUE(Await(std::move(first)));
    EXPECT_TRUE(Await(std::move(second)));
    EXPECT_EQ(Await(storage.LoadAsync())->currencies.At(1), 1);
}

TEST_F(LocalProfileStorageTest, AFailedSaveAnswersFalseAndTheNextSaveProceeds) {
    const Profile profile = PlayedProfile();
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
    const std::vector<Case> cases = {
        {"garbage", "\xff\xff\xff\xff not a profile"},
        {"empty", ""},
        {"cut inside a record", whole.substr(0, whole.size() - 3)},
        {"without inventory", withoutInventory.Encode()},
        {"without tickets", withoutTickets.Encode()},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        WriteFile(storage.FilePath(), cases[i].content);
        LogCapture log;
        EXPECT_EQ(Await(storage.LoadAsync()), std::nullopt) << cases[i].name;
        EXPECT_THAT(log.Text(), HasSubstr("Unable to load profile from local storage: ")) << cases[i].name;
        EXPECT_FALSE(fs::exists(storage.FilePath())) << cases[i].name;
        const auto aside = folder / ("LocalProfile.unusable-" + std::to_string(i + 1) + ".bytes");
        EXPECT_EQ(ReadFile(aside), cases[i].content) << cases[i].name;
    }
    EXPECT_TRUE(Await(storage.SaveAsync(PlayedProfile())));
    EXPECT_EQ(ReadFile(folder / "LocalProfile.unusable-1.bytes"), cases[0].content);
}

} // namespace
} // namespace rules
