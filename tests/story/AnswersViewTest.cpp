/*
 * Plays short scripts with choices on the real stage, taps the answers like a player and checks
 * what the story, the purse and the labels show afterwards. A typical test starts the stage, sets
 * a balance or variables, plays a script, continues past the first line to reach the choice, then
 * taps. Whether an answer was taken is read from the dialogue text: the question stays on screen
 * until a branch prints its own line. Purchases go through a save that a test can hold back, which
 * opens a window for a second tap or a timer to interfere.
 */
#include "StageFixture.h"
#include "platform/scene/Label.h"
#include "platform/scene/Picture.h"
#include "story/answers/AnswerButton.h"
#include "story/answers/TimeLimitedPanel.h"
#include "story/stage/AnchoredBox.h"

#include <QTest>
#include <gmock/gmock.h>

namespace story::testing {

// Matches on the exact option text and gives the first button that has it. Buttons without an
// option are passed over, and null means no such answer is on screen.
QQuickItem* StageFixture::Answer(const QString& text) {
    for (auto* button : GetScene().FindObjectsOfType<AnswerButton>()) {
        if (button->Option() && QString::fromStdString(button->Option()->text) == text) {
            return button->Object();
        }
    }
    return nullptr;
}

namespace {

using ::testing::HasSubstr;

class AnswersViewTest : public StageFixture {
protected:
    /// The text the story shows after the choice, read from the printer on screen.
    QString Shown() {
        // A missing printer gives an empty string rather than a crash, so the comparison in the
        // test fails with a readable message.
        auto* text = qobject_cast<scene::Label*>(Find("dialogueText"));
        return text ? text->Text() : QString();
    }
    // The assertion leaves only this helper, not the calling test, which goes on after a missing
    // answer. The second that follows the tap gives the story time to jump and print the next
    // line.
    void TapAnswer(const QString& text) {
        QQuickItem* answer = Answer(text);
        ASSERT_NE(answer, nullptr) << text.toStdString();
        TapOn(*answer);
        Seconds(1);
    }
};

// The placeholder has to be filled by WithAnswer before the script is played. The @stop keeps the
// paid branch from running on into the other one, so the final text tells the two answers apart.
constexpr auto PaidChoice = R"(@set G_AnswerId = "{answer}"
Vince: Where do we sit?
@choice "Next to you" button:PaidAnswerButton goto:.paid
@choice "At the back" goto:.back
# paid
Vince: Paid for.
@stop
# back
Vince: The back it is.
)";

// The 8 is the length of "{answer}". Only the first placeholder is replaced, and a text without
// one makes replace throw, because find then returns npos.
std::string WithAnswer(std::string text, const std::string& answer) {
    text.replace(text.find("{answer}"), 8, answer);
    return text;
}

TEST_F(AnswersViewTest, APaidAnswerIsBoughtWithEnoughPopcornAndOtherwiseOpensTheBuyWindow) {
    struct Case {
        std::int64_t balance;
        std::int32_t cost;
        QString shown;
        std::int64_t left;
        int buyWindows;
    };
    // The edges of the price check: a balance of 20 just covers a cost of 20 and leaves 0, while
    // 19 is one short, stays 19 and opens the window once. A cost of 0 still counts as a purchase
    // and leaves the 5 untouched.
    const std::vector<Case> cases = {
        {20, 20, "Paid for.", 0, 0}, {19, 20, "Where do we sit?", 19, 1}, {5, 0, "Paid for.", 5, 0}};
    AddPaidAnswer("seat", 20);
    AddPaidAnswer("free_seat", 0);
    Start();
    int run = 0;
    for (const auto& c : cases) {
        SetSoft(c.balance);
        // The cases share one stage, so the window count and the recorded events start afresh
        // before every run.
        buyCurrency->shown = 0;
        analytics->events.clear();
        // The running number gives every case a script name of its own: paid0, paid1, paid2.
        Play(WithAnswer(PaidChoice, c.cost == 0 ? "free_seat" : "seat"), "paid" + std::to_string(run++));
        host->Engine()->Input().Continue();
        Seconds(1);
        auto* cost = Find("cost");
        ASSERT_NE(cost, nullptr);
        EXPECT_EQ(qobject_cast<scene::Label*>(cost)->Text(), QString::number(c.cost));
        TapAnswer("Next to you");
        EXPECT_EQ(Shown(), c.shown) << c.balance;
        EXPECT_EQ(Soft(), c.left) << c.balance;
        EXPECT_EQ(buyCurrency->shown, c.buyWindows) << c.balance;
        if (c.buyWindows == 0) {
            // Comparing the whole list also proves that exactly one event was sent. The free seat
            // reports a purchase too, with value=0.
            EXPECT_EQ(analytics->events, (Lines{"ChoicePurchased currency=Soft value=" + std::to_string(c.cost) +
                                                " Label=" + (c.cost == 0 ? "free_seat" : "seat") +
                                                " StoryId=StoryMovie EpisodeId=Movie_E1"}));
        } else {
            TapAnswer("At the back");
            EXPECT_EQ(Shown(), "The back it is.") << "the player can still take another answer";
        }
    }
}

TEST_F(AnswersViewTest, APaidAnswerMissingFromTheCatalogueKeepsItsTemplatePriceAndTakesNothing) {
    Start();
    SetSoft(50);
    LogCapture log;
    Play(WithAnswer(PaidChoice, "nowhere"));
    host->Engine()->Input().Continue();
    Seconds(1);
    // With no catalogue entry to supply a price, the label keeps the text it came with.
    EXPECT_EQ(qobject_cast<scene::Label*>(Find("cost"))->Text(), "?");
    TapAnswer("Next to you");
    // The question still being shown means the tap did not lead to the paid branch, even though 50
    // would have covered the other tests' price of 20.
    EXPECT_EQ(Shown(), "Where do we sit?");
    EXPECT_EQ(Soft(), 50);
    EXPECT_EQ(buyCurrency->shown, 0);
    EXPECT_THAT(log.Text(), HasSubstr("[PaidAnswerButton::GetAnswer] Failed to find paid answer: nowhere"));
}

TEST_F(AnswersViewTest, WhileAPaidAnswerIsBeingBoughtNoAnswerCanBeTaken) {
    AddPaidAnswer("seat", 20);
    Start();
    SetSoft(50);
    Play(WithAnswer(PaidChoice, "seat"));
    host->Engine()->Input().Continue();
    Seconds(1);
    profiles.holdSaves = true; // the purchase waits for its save
    // The first tap starts the purchase and leaves its save pending. The next two try the same
    // answer and the free one, and neither may move the story on.
    TapAnswer("Next to you");
    TapAnswer("Next to you");
    TapAnswer("At the back");
    EXPECT_EQ(Shown(), "Where do we sit?") << "no answer while the purchase runs";
    EXPECT_EQ(profiles.heldSaves.size(), 1u) << "the second tap bought nothing";
    profiles.holdSaves = false;
    profiles.ReleaseSave();
    Seconds(1);
    EXPECT_EQ(Shown(), "Paid for.");
    // 50 less one price of 20 is 30; a second charge would have left 10.
    EXPECT_EQ(Soft(), 30) << "paid once";
}

// The script sets the lock state, the required value and the personality value directly, so no
// profile data is needed. A locked answer leaves the question on screen, an open one prints
// "Bold."
constexpr auto LockedChoice = R"(@set HiddenButtonVisibility = {open}; HiddenButtonRequiredValue = 3
@set LastCheckedPersonality = "{personality}"
@set PersonalityValue = "-2"
Vince: Tell the critics?
@choice "The truth" button:HiddenAnswerButton goto:.truth
@choice "Nothing" goto:.nothing
# truth
Vince: Bold.
@stop
# nothing
Vince: Wise.
)";

TEST_F(AnswersViewTest, AHiddenAnswerShowsItsPersonalityAndOpensOnlyWhenUnlocked) {
    struct Case {
        std::string open;
        std::string personality;
        QString shown;
        bool toast;
        bool icon;
    };
    const std::vector<Case> cases = {{"false", "Brave", "Tell the critics?", true, true},
                                     {"true", "Brave", "Bold.", false, true},
                                     {"\"\"", "Nobody", "Tell the critics?", true, false}};
    // Only the Brave title has a translation; other terms come back unchanged, which is how Nobody
    // stands for a personality without a title.
    GetScene().SetTranslator([](const QString& term, const QStringList&) {
        return term == "Personalities/Brave/Title" ? QStringLiteral("Brave") : term;
    });
    Start();
    int run = 0;
    std::vector<QColor> tints;
    for (const auto& c : cases) {
        std::string text = LockedChoice;
        // The counts 6 and 13 are the lengths of the two placeholders and must change with them.
        text.replace(text.find("{open}"), 6, c.open);
        text.replace(text.find("{personality}"), 13, c.personality);
        Play(text, "hidden" + std::to_string(run++));
        host->Engine()->Input().Continue();
        Seconds(1);
        auto* value = qobject_cast<scene::Label*>(Find("personalityValue"));
        ASSERT_NE(value, nullptr);
        EXPECT_EQ(value->Text(), "-2");
        auto* status = qobject_cast<scene::Picture*>(Find("lockStatus"));
        ASSERT_NE(status, nullptr);
        // The expected text doubles as the mark of an unlocked case, since "Bold." can only be
        // reached through the open answer.
        EXPECT_THAT(status->Source().toString().toStdString(),
                    HasSubstr(c.shown == "Bold." ? "lock_open" : "lock_closed"));
        // The icon itself takes the colour of the value; without one nothing shows in its place.
        auto* icon = qobject_cast<scene::Picture*>(Find("personalityIcon"));
        ASSERT_NE(icon, nullptr);
        QQuickItem* image = nullptr;
        for (auto* child : icon->childItems()) {
            if (child->inherits("QQuickImage")) {
                image = child;
            } else {
                EXPECT_FALSE(child->isVisible()) << "no flat square in place of the icon";
            }
        }
        ASSERT_NE(image, nullptr);
        EXPECT_EQ(image->isVisible(), c.icon) << c.personality;
        tints.push_back(icon->Color());
        if (c.icon) {
            // QColor names the colour with a leading '#', which mid(1) drops: #ff8000 would be
            // looked for as ?tint=ff8000.
            EXPECT_THAT(image->property("source").toUrl().toString().toStdString(),
                        HasSubstr("?tint=" + icon->Color().name(QColor::HexRgb).mid(1).toStdString()));
            EXPECT_EQ(image->property("status").toInt(), 1) << "Image.Ready";
        }
        SaveScreenshot(QString::fromStdString("hidden-answer-" + c.personality + "-" + (c.toast ? "locked" : "open")));
        // Empties the record, so that the later check sees nothing but the toasts caused by the
        // taps.
        Seen();
        TapAnswer("The truth");
        EXPECT_EQ(Shown(), c.shown) << c.open;
        if (c.toast) {
            // A locked answer stays tappable, and a second tap must bring a second, identical
            // toast.
            TapAnswer("The truth");
            const std::string toast = "toast Notifications/Hidden_Answer_Locked (" +
                                      std::string(c.icon ? "brave" : "nobody") +
                                      ", 3, -2) icon '' after 0 ms for 10000 ms";
            EXPECT_EQ(Seen(), (Lines{toast, toast})) << "the personality, the value it needs and hers";
            // Takes the free answer so that the choice is finished before the next case plays its
            // script.
            TapAnswer("Nothing");
        }
    }
    ASSERT_EQ(tints.size(), 3u);
    // The first two cases differ only in the lock, the first and third in the personality. The
    // tint therefore follows the lock and not the personality.
    EXPECT_NE(tints[0], tints[1]) << "enough and not enough tint the icon apart";
    EXPECT_EQ(tints[0], tints[2]);
}

constexpr auto TimedChoice = R"(Vince: Quick!
@choice "Run" panel:TimeLimitedPanel goto:.run
@choice "Hide" panel:TimeLimitedPanel goto:.hide
# run
Vince: We ran.
@stop
# hide
Vince: We hid.
)";

TEST_F(AnswersViewTest, TheTimedPanelCountsDownAndTakesAnAnswerWhenTheTimeRunsOut) {
    Start();
    Play(TimedChoice);
    host->Engine()->Input().Continue();
    Seconds(0.2);
    QPointer<scene::Label> count = qobject_cast<scene::Label*>(Find("countdown"));
    ASSERT_NE(count, nullptr);
    const int first = count->Text().toInt();
    // About 0.2 seconds have passed, so the first step may or may not have been made. Later checks
    // are relative to this reading, for example 9 to 5 after four seconds.
    EXPECT_TRUE(first == 9 || first == 8) << "the count starts at once from 9";
    Seconds(4);
    EXPECT_EQ(count->Text().toInt(), first - 4) << "one step a second";
    EXPECT_EQ(Shown(), "Quick!");
    Seconds(6);
    // By now some 10.2 seconds have gone, more than the count of 9. Either answer is accepted,
    // because the test does not fix which one the panel picks.
    EXPECT_THAT(Shown().toStdString(), ::testing::AnyOf("We ran.", "We hid."));
}

TEST_F(AnswersViewTest, AnAnswerTakenInTimeStopsTheCount) {
    Start();
    Play(TimedChoice);
    host->Engine()->Input().Continue();
    Seconds(4.2);
    QPointer<scene::Label> count = qobject_cast<scene::Label*>(Find("countdown"));
    ASSERT_NE(count, nullptr);
    TapAnswer("Hide");
    EXPECT_EQ(Shown(), "We hid.");
    auto* panel = GetScene().FindObjectOfType<TimeLimitedPanel>(true);
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->IsCounting());
    const QString stopped = count->Text();
    // Together with the earlier waits this goes well past the full count, so a timer still running
    // would have ended and shown itself in the text or the label.
    Seconds(8);
    EXPECT_EQ(Shown(), "We hid.");
    EXPECT_EQ(count->Text(), stopped);
}

TEST_F(AnswersViewTest, TheTimersPickWaitsWhileAPaidAnswerIsBeingBought) {
    AddPaidAnswer("seat", 20);
    Start();
    SetSoft(50);
    Play(R"(@set G_AnswerId = "seat"
Vince: Quick!
@choice "Buy the seat" button:PaidAnswerButton panel:TimeLimitedPanel goto:.paid
@choice "Walk away" panel:TimeLimitedPanel goto:.away
# paid
Vince: Seated.
@stop
# away
Vince: Gone.
)");
    host->Engine()->Input().Continue();
    Seconds(0.2);
    QPointer<scene::Label> count = qobject_cast<scene::Label*>(Find("countdown"));
    ASSERT_NE(count, nullptr);
    // Waits for the last step, so that the purchase begins just before the time runs out.
    Settle([&] { return count->Text() == "1"; }, 900);
    profiles.holdSaves = true;
    TapAnswer("Buy the seat");
    // Without a held save there would be no purchase under way, and the rest would prove nothing
    // about the timer.
    ASSERT_EQ(profiles.heldSaves.size(), 1u);
    Seconds(2); // the count runs out while the purchase waits for its save
    EXPECT_EQ(Shown(), "Quick!");
    profiles.holdSaves = false;
    profiles.ReleaseSave();
    Seconds(1);
    EXPECT_EQ(Shown(), "Seated.") << "the answer that was paid for is the one taken";
    EXPECT_EQ(Soft(), 30);
}

} // namespace
} // namespace story::testing
