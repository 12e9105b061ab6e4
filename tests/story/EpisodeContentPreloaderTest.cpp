/*
 * Runs the episode preloader against an asset system that reads a small content folder, with a
 * fake in place of analytics. The fixture writes three files and a manifest that ties them to
 * labels; a test then starts a preload task, pumps frames until the task is done and reads the
 * outcome from the log, the recorded events or the reference counts. The tests cover a label
 * loaded twice, a label found on no asset, and the choice of the next episode from the configured
 * stories.
 */
#include "story/EpisodeContentPreloader.h"

#include "ContentFolder.h"
#include "StoryTestSupport.h"
#include "core/loading/AssetLoaderProgress.h"
#include "platform/assets/AssetSystem.h"
#include "platform/assets/ContentManifest.h"

#include <gmock/gmock.h>

namespace story::testing {
namespace {

using assets::test::ContentFolder;
using assets::test::RunUntil;
using ::testing::HasSubstr;

class EpisodeContentPreloaderTest : public ::testing::Test {
protected:
    EpisodeContentPreloaderTest() {
        content.Write("bg.txt", "the station at night");
        content.Write("kq.txt", "the heroine");
        content.Write("e2.txt", "episode two");
        // The label e1Init sits on two assets and e2 on one, while e3 and e9Init sit on none. The
        // tests below depend on that spread.
        content.WriteManifest(R"([{"address": "Station", "file": "bg.txt", "labels": ["e1Init"]},
                                  {"address": "Heroine", "file": "kq.txt", "labels": ["e1Init", "e1"]},
                                  {"address": "Later", "file": "e2.txt", "labels": ["e2"]}])");
        system = std::make_shared<assets::AssetSystem>(assets::ContentManifest::Load(content.Path()));
        preloader = std::make_unique<EpisodeContentPreloader>(analytics, system);
    }

    void Finish(base::Task<> task) {
        // Each poll pumps one frame before it asks the task, so work that advances by frames can
        // finish inside the wait.
        EXPECT_TRUE(RunUntil([&] {
            Frames(1);
            return task.IsDone();
        }));
        task.Result();
    }

    ContentFolder content;
    std::shared_ptr<FakeAnalytics> analytics = std::make_shared<FakeAnalytics>();
    std::shared_ptr<assets::AssetSystem> system;
    std::unique_ptr<EpisodeContentPreloader> preloader;
};

TEST_F(EpisodeContentPreloaderTest, LoadsEveryAssetOfTheLabelEachTimeAndKeepsThemLoaded) {
    core::AssetLoaderProgress progress;
    for (int run = 0; run < 2; ++run) {
        // A new capture for each run keeps the first run's lines from satisfying the checks on the
        // second.
        LogCapture log;
        Finish(preloader->PreloadEpisodeAssets("e1Init", &progress));
        const std::string text = log.Text();
        EXPECT_THAT(text, HasSubstr("[EpisodeContentPreloader:PreloadEpisodeAssets] object Station loaded"));
        EXPECT_THAT(text, HasSubstr("[EpisodeContentPreloader:PreloadEpisodeAssets] object Heroine loaded"));
        EXPECT_THAT(text, HasSubstr("[EpisodeContentPreloader:PreloadEpisodeAssets] end. Episode e1Init"));
    }
    EXPECT_EQ(
        analytics->events,
        (Lines{"EpisodePreloadingStarted EpisodeId=e1Init", "EpisodePreloadingFinished EpisodeId=e1Init Duration",
               "EpisodePreloadingStarted EpisodeId=e1Init", "EpisodePreloadingFinished EpisodeId=e1Init Duration"}));
    EXPECT_GT(system->ReferenceCount("Station"), 0) << "preloaded content is never released";
    EXPECT_FLOAT_EQ(progress.ProgressPercent(), 1.0F) << "the finished load was reported";
}

TEST_F(EpisodeContentPreloaderTest, ALabelThatNoAssetCarriesFailsThePreloadWithoutItsEnd) {
    // Polled here rather than through Finish, which would go on to read the result of a task that
    // is expected to have failed.
    auto failing = preloader->PreloadEpisodeAssets("e9Init", nullptr);
    EXPECT_TRUE(RunUntil([&] {
        Frames(1);
        return failing.IsDone();
    }));
    EXPECT_TRUE(failing.IsFailed());
    EXPECT_EQ(analytics->events, (Lines{"EpisodePreloadingStarted EpisodeId=e9Init"}));
}

TEST_F(EpisodeContentPreloaderTest, TheNextEpisodeIsThatOfTheFirstStoryListingTheEpisode) {
    protomodel::config::MetaConfig config;
    protomodel::story::StoryConfig first;
    // Both stories list e1, followed by e2 in the first and by e3 in the second, so the event's id
    // tells which story was used.
    first.episodes = {"e1", "e2"};
    protomodel::story::StoryConfig second;
    second.episodes = {"e1", "e3"};
    config.stories.Add("First", first);
    config.stories.Add("Second", second);
    Finish(preloader->PreloadNextEpisodeAssets("e1", config));
    EXPECT_EQ(analytics->events,
              (Lines{"EpisodePreloadingStarted EpisodeId=e2", "EpisodePreloadingFinished EpisodeId=e2 Duration"}));

    // Cleared so that an empty list afterwards speaks for these two calls alone.
    analytics->events.clear();
    Finish(preloader->PreloadNextEpisodeAssets("e2", config));
    Finish(preloader->PreloadNextEpisodeAssets("nowhere", config));
    EXPECT_TRUE(analytics->events.empty()) << "nothing follows a last episode or an unknown one";
}

} // namespace
} // namespace story::testing
