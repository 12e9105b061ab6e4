#include "GameFixture.h"
#include "base/Container.h"
#include "platform/scene/Canvas.h"
#include "story/IScriptEngineHost.h"

#include <QQuickItem>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <unistd.h>

namespace app {
namespace {

/// The memory that the process holds, in kibibytes.
long ResidentKiB() {
    long pages = 0;
    long resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return resident * (::sysconf(_SC_PAGESIZE) / 1024);
}

/// Every object under the window's scene: the screens, their items and the components on them.
int SceneObjects(scene::Canvas& canvas) {
    return static_cast<int>(canvas.findChildren<QObject*>().size());
}

/// The assets held by more than after the first round. The menu's sprites come in on their own time, so one holder
/// more is let pass: a story that keeps a reference every time shows by the third round.
std::string Grown(const std::map<std::string, int>& first, const std::map<std::string, int>& now) {
    std::string grown;
    for (const auto& [address, count] : now) {
        const auto found = first.find(address);
        const int was = found == first.end() ? 0 : found->second;
        if (count > was + (was > 0 ? 1 : 0)) {
            grown += address + " " + std::to_string(was) + " -> " + std::to_string(count) + "\n";
        }
    }
    return grown;
}

class StoryRoundTripTest : public testing::GameFixture {
protected:
    void Round() { PlayRound(6); }

    /// What is held once the menu's own loads have come in: the same for a tenth of a second.
    std::map<std::string, int> SettledAssets() {
        auto held = HeldAssets();
        int unchanged = 0;
        RunUntil([&] {
            auto now = HeldAssets();
            unchanged = now == held ? unchanged + 1 : 0;
            held = std::move(now);
            return unchanged >= 15;
        });
        return held;
    }
};

// MATINEE_STORY_ROUNDS sets a longer run; the resident memory is printed every ten rounds.
TEST_F(StoryRoundTripTest, EnteringAndLeavingAStoryAgainAndAgainHoldsNoMoreThanTheFirstTime) {
    const char* asked = std::getenv("MATINEE_STORY_ROUNDS");
    const int rounds = asked != nullptr ? std::max(2, std::atoi(asked)) : 5;
    Start();
    ASSERT_TRUE(RunToFirstScreen());
    Stop();
    Start();
    ASSERT_TRUE(RunToFirstScreen());

    Round();
    const auto heldAfterFirst = SettledAssets();
    const int objectsAfterFirst = SceneObjects(GetCanvas());
    auto host = game->container->Resolve<story::IScriptEngineHost>();
    for (int round = 2; round <= rounds; ++round) {
        SCOPED_TRACE(round);
        Round();
        EXPECT_EQ(host->Engine(), nullptr) << "the story's engine outlived the story";
        EXPECT_EQ(Grown(heldAfterFirst, SettledAssets()), "") << "the story kept assets once it had gone";
        EXPECT_EQ(SceneObjects(GetCanvas()), objectsAfterFirst) << "the story left objects in the scene";
        if (round % 10 == 0) {
            std::printf("round %d: %ld KiB resident\n", round, ResidentKiB());
            std::fflush(stdout);
        }
        if (HasFailure()) {
            break;
        }
    }
}

} // namespace
} // namespace app
