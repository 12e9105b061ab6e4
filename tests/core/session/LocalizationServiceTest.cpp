/*
 * Checks how the service brings the story engine's locale in line with an interface language that
 * is Spanish throughout. The service asks a callback for the engine, so a test can put a new one
 * in `story`, or leave it empty, after the service is made. Log captures start before the update
 * whose message they are to hold, and Result() passes on the failure of an update.
 */
#include "core/session/LocalizationService.h"

#include "base/TestSupport.h"
#include "platform/localization/LocalizationManager.h"
#include "platform/script/LocalizationManager.h"

#include <QTemporaryDir>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <optional>

namespace core {
namespace {

using testing::HasSubstr;

class LocalizationServiceTest : public base::testing::ClockTest {
protected:
    QTemporaryDir dataDir;
    /// The game speaks Spanish.
    localization::LocalizationManager interfaceLanguage{
        localization::TermCatalog({{"en", "English", true}, {"es", "Español", true}}, {}), dataDir.path(), "es"};

    std::optional<script::LocalizationManager> story;
    // An empty optional reaches the service as null, not as an address.
    LocalizationService service{interfaceLanguage, [this] { return story ? &*story : nullptr; }};
};

TEST_F(LocalizationServiceTest, TheStoryPlaysInTheInterfaceLanguageOrElseInEnglish) {
    story.emplace("en", std::vector<std::string>{"en", "es"});
    service.UpdateLanguageForStory().Result();
    EXPECT_EQ(story->CurrentLocale(), "es");

    story.emplace("en", std::vector<std::string>{"en"});
    base::testing::LogCapture log;
    service.UpdateLanguageForStory().Result();
    EXPECT_EQ(story->CurrentLocale(), "en");
    EXPECT_THAT(log.Text(), HasSubstr("[LocalizationService:UpdateLanguageForStory] Failed to change lang to es."));
}

TEST_F(LocalizationServiceTest, WithoutAStoryEngineItLogsAndChangesNothing) {
    base::testing::LogCapture log;
    auto update = service.UpdateLanguageForStory();
    ASSERT_TRUE(update.IsDone());
    update.Result();
    EXPECT_THAT(log.Text(), HasSubstr("[LocalizationService:UpdateLanguageForStory] failed to find"));
}

TEST_F(LocalizationServiceTest, AStoryWithoutEnglishFailsTheUpdate) {
    // Neither "es" nor the fallback "en" is on offer, so the exception comes out through the task.
    story.emplace("fr", std::vector<std::string>{"fr"});
    base::testing::LogCapture log;
    EXPECT_THROW(service.UpdateLanguageForStory().Result(), std::invalid_argument);
}

} // namespace
} // namespace core
