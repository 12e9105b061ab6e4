/*
 * Checks the binary encoding against protoc, so that an error shared by our own encoder and
 * decoder cannot hide itself. A test builds or describes a profile, and the fixture passes it
 * through files in a temporary directory to a protoc process and hands back what that printed.
 * Decoding tests compare the printed text in full; the encoding test feeds protoc's bytes to
 * Profile::Decode. They need MATINEE_SOURCE_DIR in the environment to find the schemas.
 */
#include "model/proto/player/profile.pm.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <unistd.h>

// The stock protobuf compiler reads what we write and writes what we read.
namespace {

using protomodel::player::Profile;

std::string ReadFile(const std::filesystem::path& path) {
    // Binary mode keeps the message bytes as they are, without any newline translation.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void WriteFile(const std::filesystem::path& path, const std::string& content) {
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before protoc opens it.
    std::ofstream(path, std::ios::binary) << content;
}

class StockTool : public testing::Test {
protected:
    // The process id and the test name make the directory unique, so tests running in parallel do
    // not overwrite each other's in, out and err files.
    StockTool()
        : _dir(std::filesystem::temp_directory_path() /
               ("model-stock-" + std::to_string(::getpid()) + "-" +
                testing::UnitTest::GetInstance()->current_test_info()->name())) {
        std::filesystem::create_directories(_dir);
    }
    ~StockTool() override { std::filesystem::remove_all(_dir); }

    /// Runs protoc with the schemas on `input` and answers what it printed.
    std::string Protoc(const std::string& arguments, const std::string& input) {
        const char* source = std::getenv("MATINEE_SOURCE_DIR");
        EXPECT_NE(source, nullptr);
        // EXPECT_NE records the failure but does not stop the helper, so the fallback keeps a null
        // pointer from reaching the path.
        std::filesystem::path schemas = std::filesystem::path(source ? source : ".") / "src/model/proto";
        WriteFile(_dir / "in", input);
        // Redirection carries the message through files, and stderr goes to its own file so that
        // warnings do not mix with the output and can be shown on failure.
        std::string command = std::string("'") + MATINEE_PROTOC + "' --proto_path='" + schemas.string() + "' " +
                              arguments + " < '" + (_dir / "in").string() + "' > '" + (_dir / "out").string() +
                              "' 2> '" + (_dir / "err").string() + "'";
        EXPECT_EQ(std::system(command.c_str()), 0) << command << "\n" << ReadFile(_dir / "err");
        return ReadFile(_dir / "out");
    }

private:
    std::filesystem::path _dir;
};

TEST_F(StockTool, DecodesWhatWeEncode) {
    Profile profile;
    profile.currencies.Add(1, 100);
    profile.currencies.Add(2, 1);
    profile.inventory.emplace().availableSkins.Add("KQ", {}).skins = {"KQ_hair_red", "KQ_dress_blue"};
    profile.reputation.Add("KQMelanie", -3);
    profile.episodesProgress.Add("E1", 0.5f);
    profile.lastDailyRewardDay = 3;
    profile.viewedHints = {"first_hint"};
    auto& episode = profile.stories.Add("StorySchool", {}).episodes.Add("E1", {});
    episode.purchased = true;
    episode.personalityTransactions.push_back({"KQ", "Brave", -2});
    profile.info.emplace().sessionCount = 2;
    profile.dailyRewardInfo.emplace();
    // The first two bytes are the varint 64 + 2 * 128 = 320, which is field 40 shifted left by
    // three with wire type 0. Encode must pass these bytes on, and protoc prints them by number as
    // the last line.
    profile._unknownFields = "\xc0\x02\x07"; // field 40, varint 7

    EXPECT_EQ(Protoc("--decode=protomodel.player.Profile player/profile.proto", profile.Encode()), R"(currencies {
  key: 1
  value: 100
}
currencies {
  key: 2
  value: 1
}
inventory {
  availableSkins {
    key: "KQ"
    value {
      skins: "KQ_hair_red"
      skins: "KQ_dress_blue"
    }
  }
}
reputation {
  key: "KQMelanie"
  value: -3
}
episodesProgress {
  key: "E1"
  value: 0.5
}
lastDailyRewardDay: 3
viewedHints: "first_hint"
stories {
  key: "StorySchool"
  value {
    episodes {
      key: "E1"
      value {
        purchased: true
        personalityTransactions {
          characterId: "KQ"
          personalityId: "Brave"
          delta: -2
        }
      }
    }
  }
}
info {
  sessionCount: 2
}
dailyRewardInfo {
}
40: 7
)");
}

TEST_F(StockTool, SeesMapEntriesInInsertionOrder) {
    Profile profile;
    profile.storiesProgress.Add("b", "");
    profile.storiesProgress.Add("a", "");
    profile.storiesProgress.Add("c", "");
    // Without a schema protoc prints the entries as they stand in the bytes: b, a, c, unsorted.
    // Field 2 appears although it is empty, so an entry is written with both its key and its
    // value.
    EXPECT_EQ(Protoc("--decode_raw", profile.Encode()), R"(5 {
  1: "b"
  2: ""
}
5 {
  1: "a"
  2: ""
}
5 {
  1: "c"
  2: ""
}
)");
}

TEST_F(StockTool, WritesWhatWeDecode) {
    std::string bytes = Protoc("--encode=protomodel.player.Profile player/profile.proto", R"(
        currencies { key: 2 value: 5 }
        appliedSkins { key: "KQ" value { skins { key: "hair" value: "KQ_hair_red" } } }
        storyCompletionStatus { key: "StorySchool" value: true }
        keyDecisions { key: "E1" value { decisions: "kiss" decisions: "run" } }
        lastDailyRewardTime: 638000000000000000
        partTicketsAmount: 9
        dailyRewardInfo { lastCollectedDay: 4 collectedTime: -1 }
    )");
    Profile profile = Profile::Decode(bytes);
    EXPECT_EQ(profile.currencies.At(2), 5);
    EXPECT_EQ(profile.appliedSkins.At("KQ").skins.At("hair"), "KQ_hair_red");
    EXPECT_TRUE(profile.storyCompletionStatus.At("StorySchool"));
    EXPECT_EQ(profile.keyDecisions.At("E1").decisions, (std::vector<std::string>{"kiss", "run"}));
    EXPECT_EQ(profile.lastDailyRewardTime, 638000000000000000);
    EXPECT_EQ(profile.partTicketsAmount, 9);
    ASSERT_TRUE(profile.dailyRewardInfo);
    EXPECT_EQ(profile.dailyRewardInfo->lastCollectedDay, 4);
    EXPECT_EQ(profile.dailyRewardInfo->collectedTime, -1);
    // The text above does not mention info, so it must come back as absent and not as an empty
    // message.
    EXPECT_FALSE(profile.info.has_value());
    // Equal length shows that encoding again neither loses nor adds bytes.
    EXPECT_EQ(profile.Encode().size(), bytes.size());
}

} // namespace
