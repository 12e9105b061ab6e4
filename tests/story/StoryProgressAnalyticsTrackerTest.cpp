/*
 * Plays small scripts and checks which labels the progress tracker sends to analytics. Each script
 * runs between StartTrack and StopTrack, and the labels are read back out of the recorded event
 * texts.
 */
#include "story/StoryProgressAnalyticsTracker.h"

#include "StoryScriptTest.h"

namespace {

// The aliasing constructor with an empty owner gives a pointer that counts and deletes nothing, so
// the object must outlive the users of the pointer.
template <typename T> std::shared_ptr<T> Borrowed(T& object) {
    return std::shared_ptr<T>(std::shared_ptr<T>(), &object);
}

class StoryProgressAnalyticsTrackerTest : public story::testing::StoryScriptTest {
protected:
    story::testing::FakeAnalytics analytics;
    // Declared after analytics, so it is destroyed first; the session, server and host it borrows
    // belong to the base classes and go later still.
    story::StoryProgressAnalyticsTracker tracker{
        Borrowed<core::IAnalyticsService>(analytics), Borrowed<core::IGameSessionService>(session),
        Borrowed<rules::IServer>(server), Borrowed<story::IScriptEngineHost>(host)};

    std::vector<std::string> Labels() {
        std::vector<std::string> labels;
        for (const auto& event : analytics.events) {
            const auto at = event.find("Label=");
            // Skips the six characters of "Label=" and stops before the next space: "Label=A2 "
            // gives "A2". With no space after it, substr runs to the end of the event.
            labels.push_back(event.substr(at + 6, event.find(' ', at) - at - 6));
        }
        return labels;
    }
};

TEST_F(StoryProgressAnalyticsTrackerTest, SendsEachNewLabelOnceAndAgainAfterAnother) {
    Start();
    tracker.StartTrack();
    Play(R"(@set a = 1
# A
@set a = 2
@set a = 3
# B
@set a = 4
@goto .A2
# A2
@set a = 5
)");
    Settle();
    EXPECT_EQ(Labels(), (std::vector<std::string>{"A", "B", "A2"})) << "nothing before the first label";
    ASSERT_FALSE(analytics.events.empty());
    EXPECT_NE(analytics.events[0].find("StoryProgress StoryId="), std::string::npos) << analytics.events[0];
    EXPECT_NE(analytics.events[0].find("ScriptName=e1_Script1 Popcorn="), std::string::npos) << analytics.events[0];

    tracker.StopTrack();
    analytics.events.clear();
    tracker.StartTrack();
    Play(R"(@set n = 0
# A
@set n = n + 1
@goto .End if:"n > 1"
# B
@set b = 1
@goto .A
# End
)",
         "e1_Script3");
    Settle();
    // On the second pass of A, n is 2 and the jump to End is taken; End has no command after it
    // and is not in the list.
    EXPECT_EQ(Labels(), (std::vector<std::string>{"A", "B", "A"}))
        << "a label reached again after another is sent again";

    tracker.StopTrack();
    analytics.events.clear();
    tracker.StartTrack();
    Play("# A2\n@set a = 6\n", "e1_Script2");
    Settle();
    EXPECT_EQ(Labels(), std::vector<std::string>{"A2"}) << "a new start sends the last label again";
    tracker.StopTrack();
}

} // namespace
