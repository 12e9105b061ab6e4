/*
 * Opens the reputation panel with taps over a profile of chosen entries and checks which rows it
 * lists. ShowPanelTemplate replaces the live reputation before it makes the panel; the tests then
 * open it with TapOpen and read the rows as text. They cover the choice of story, opening again,
 * the story chosen at the start and closing by a tap beside the card.
 */
#include "StoryViewsFixture.h"
#include "platform/scene/Dropdown.h"
#include "platform/scene/Label.h"
#include "story/hud/RepuatationPanelView.h"

#include <gmock/gmock.h>

namespace story::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

/// The real reputation panel over a profile with entries of all three stories.
class ReputationPanelViewTest : public StoryViewsFixture {
protected:
    void ShowPanelTemplate(const std::vector<std::pair<std::string, std::int32_t>>& entries) {
        Start();
        Live().reputation = {};
        for (const auto& [key, value] : entries) {
            Live().reputation.Add(key, value);
        }
        Make("ReputationPanel");
        Settle(2);
        view = GetScene().FindObjectOfType<RepuatationPanelView>();
        ASSERT_NE(view, nullptr);
    }
    /// The rows on screen as "key value".
    std::vector<std::string> Rows() {
        std::vector<std::string> rows;
        for (const auto& row : view->Rows()) {
            QString key;
            QString value;
            // Whatever label is not named reputationKey counts as the value, so this relies on
            // rows of two labels.
            for (auto* label : row->findChildren<scene::Label*>()) {
                (label->objectName() == "reputationKey" ? key : value) = label->Text();
            }
            rows.push_back((key + " " + value).toStdString());
        }
        return rows;
    }
    scene::Dropdown& Stories() { return *qobject_cast<scene::Dropdown*>(Find("reputationStories")); }
    // The button toggles: a second call closes the panel again.
    void TapOpen() {
        TapOn(*Find("reputationButton"));
        Settle(2);
    }

    RepuatationPanelView* view = nullptr;
};

TEST_F(ReputationPanelViewTest, EachStoryOfTheDropdownListsItsOwnEntriesInProfileOrderWithTheirValues) {
    // "movie_kqEd" must turn up under none of the stories, so the match minds upper and lower
    // case. KQVince stays ahead of KQLola, which shows that the rows are not sorted by key.
    ShowPanelTemplate(
        {{"Movie_KQVince", -3}, {"School_KQMelanie", 5}, {"MusicKQJax", 2}, {"Movie_KQLola", 12}, {"movie_kqEd", 1}});
    TapOpen();
    ASSERT_TRUE(Find("reputationPanel") != nullptr);
    EXPECT_EQ(Stories().Options(), (QStringList{"Hall Pass", "Final Cut", "Encore"}));
    EXPECT_THAT(Rows(), ElementsAre("School_KQMelanie 5"));

    Stories().choose(1);
    Settle(1);
    EXPECT_THAT(Rows(), ElementsAre("Movie_KQVince -3", "Movie_KQLola 12"));
    Stories().choose(2);
    Settle(1);
    EXPECT_THAT(Rows(), ElementsAre("MusicKQJax 2"));
    SaveScreenshot("reputation-540x960");
    window->Native().resize(450, 1000);
    Settle(5);
    SaveScreenshot("reputation-450x1000");

    // The three stories have the indexes 0 to 2; one outside that range gives an empty filter.
    for (const int other : {-1, 3, 4}) {
        EXPECT_TRUE(RepuatationPanelView::FilterOf(other).empty()) << other;
    }
}

TEST_F(ReputationPanelViewTest, OpeningClosingAndOpeningAgainShowsEachEntryOnce) {
    ShowPanelTemplate({{"School_KQMelanie", 5}, {"School_KQEthan", -1}});
    TapOpen();
    TapOpen();
    EXPECT_EQ(Find("reputationPanel"), nullptr);
    EXPECT_THAT(view->Rows(), IsEmpty());
    TapOpen();
    EXPECT_THAT(Rows(), ElementsAre("School_KQMelanie 5", "School_KQEthan -1"));
    auto* rows = Find("reputationRows");
    ASSERT_NE(rows, nullptr);
    // Counts the items in the scene, since rows left over from the first opening would make four
    // here even if the view no longer listed them.
    EXPECT_EQ(rows->childItems().size(), 2) << "the rows of the first opening are gone";
}

TEST_F(ReputationPanelViewTest, OpensOnThePlayedStoryAndATapBesideTheCardOnlyClosesIt) {
    // Set before the panel is made, so that it opens on index 1, "Final Cut".
    session.story = "StoryMovie";
    ShowPanelTemplate({{"School_KQMelanie", 5}, {"Movie_KQVince", -3}});
    TapOpen();
    EXPECT_EQ(Stories().Index(), 1);
    EXPECT_THAT(Rows(), ElementsAre("Movie_KQVince -3"));

    auto* outside = Find("reputationOutside");
    ASSERT_NE(outside, nullptr) << "the stage under the open card takes no tap";
    Draw();
    // Clicks a bare point near the bottom of the window, so whatever lies on top there gets the
    // tap, just as it would for a player.
    QTest::mouseClick(&window->Native(), Qt::LeftButton, {}, QPoint(270, 900));
    Settle(2);
    EXPECT_EQ(Find("reputationPanel"), nullptr);
    EXPECT_THAT(view->Rows(), IsEmpty());
    EXPECT_EQ(Find("reputationOutside"), nullptr);
}

} // namespace
} // namespace story::testing
