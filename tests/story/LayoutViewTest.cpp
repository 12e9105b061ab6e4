/*
 * Measures where the dialogue box, the answers and the end card land on a running stage. Most
 * tests play a short script, let frames or seconds pass, and compare positions and heights with
 * fixed numbers or with the text they have to fit. The waits are part of what is tested, because
 * the box is lifted and put back after delays. The last two tests resize the window and check that
 * everything stays on screen and nothing overlaps.
 */
#include "StageFixture.h"
#include "platform/assets/Template.h"
#include "story/answers/AnswerButton.h"
#include "story/answers/ChangingChoiceHeight.h"
#include "story/answers/ChangingDialoguePanelHeight.h"
#include "story/answers/ChoicePanelTransition.h"
#include "story/episode_end/EpisodeKeyDecisionsView.h"
#include "story/stage/AnchoredBox.h"

#include <QDir>
#include <gmock/gmock.h>

namespace story::testing {
namespace {

class LayoutViewTest : public StageFixture {
protected:
    AnchoredBox* Box(const char* name) { return qobject_cast<AnchoredBox*>(Find(name)); }
    /// The answer panel, found also while it is put away.
    AnchoredBox* AnswersBox() {
        // Walks the item tree whatever is visible and gives null when there is no such item, so
        // callers test for null before they ask whether it shows.
        for (auto* item : GetScene().Root()->findChildren<AnchoredBox*>()) {
            if (item->objectName() == "answers") {
                return item;
            }
        }
        return nullptr;
    }
    // Searches the tree in the same way as AnswersBox, so the box's place can be read while it is
    // hidden too.
    AnchoredBox* DialogueBox() {
        for (auto* item : GetScene().Root()->findChildren<AnchoredBox*>()) {
            if (item->objectName() == "dialogueBox") {
                return item;
            }
        }
        return nullptr;
    }
    /// Plays `before`, then the answers, until the answers show.
    void ShowAnswers(const std::string& before, int answers, const std::string& name) {
        std::string text = before + "\n";
        // With 2 answers this adds @choice "Answer 1" goto:.after and the same for "Answer 2". A
        // tap on either leads to the same last line. With 0 nothing is added, and `before` has to
        // bring its own choices.
        for (int i = 1; i <= answers; ++i) {
            text += "@choice \"Answer " + std::to_string(i) + "\" goto:.after\n";
        }
        text += "# after\nVince: After.\n";
        Play(text, name, 1);
        Settle([&] { return AnswersBox() != nullptr && AnswersBox()->isVisible(); }, 300);
        ASSERT_TRUE(AnswersBox() != nullptr && AnswersBox()->isVisible());
    }
    ChoicePanelTransition& Transition() { return *GetScene().FindObjectOfType<ChoicePanelTransition>(true); }
    /// The story's bar (the way back, reputation and the chips) over the stage, as the story state puts it there.
    void ShowTheStoryBar() {
        auto load = assetSystem->LoadAsync("StoryCanvas", assets::AssetKind::Template);
        SettleWhileWorking([&] { return load.IsDone(); });
        // Kept in a member because the bar is made from this template's component and stays on
        // screen after the function returns.
        barTemplate = std::static_pointer_cast<assets::Template>(load.Result());
        QQuickItem* bar =
            GetScene().Instantiate(barTemplate->Component(), GetCanvas().LayerItem(scene::Layer::Screens), container);
        GetCanvas().Place(bar, scene::Layer::Screens);
    }
    /// Two key decisions as long as the stories' own, which make the end card as tall as a real episode's.
    void ShowTwoDecisions(core::AssetUnloader& rows) {
        protomodel::config::MetaConfig config;
        for (const char* id : {"Told", "Kept"}) {
            protomodel::decisions::KeyDecisionsConfig decision;
            decision.Description = "You told Ms Marlow that Ethan had known about the catwalk all along.";
            config.keyDecisions.Add(id, decision);
        }
        // One decision goes into each of the two lists. The unloader is the caller's, who disposes
        // of it before the rows are built for the next screen.
        GetScene().FindObjectOfType<EpisodeKeyDecisionsView>(true)->Init({"Told"}, {"Kept"}, rows, config);
    }
    QRectF OnScreen(const char* name) {
        QQuickItem* item = Find(QString::fromLatin1(name));
        EXPECT_NE(item, nullptr) << name;
        // Scene coordinates make items with different parents comparable. A missing item fails the
        // test and gives an empty rectangle.
        return item == nullptr ? QRectF() : item->mapRectToScene(item->boundingRect());
    }

    std::shared_ptr<assets::Template> barTemplate;
};

TEST_F(LayoutViewTest, TheAnswersGoBelowTheBoxOnScreen) {
    struct Case {
        std::string script;
        const char* box;
        double boxHeight;
        double expected;
    };
    // At a height of 187 the panel sits at its base, -500 below the narrator box and -543 below
    // the dialogue box. A taller box pushes it down by the extra height plus 8: for 240 that is 53
    // + 8, so -561, and for 300 it is 113 + 8, so -664.
    const std::vector<Case> cases = {
        {"@printer Narrator\nThe lights go down.", "narratorBox", 187, -500},
        {"@printer Narrator\nThe lights go down.", "narratorBox", 240, -500 - 53 - 8},
        {"@printer Dialogue\nVince: Where now?", "dialogueBox", 187, -543},
        {"@printer Dialogue\nVince: Where now?", "dialogueBox", 300, -543 - 113 - 8},
    };
    Start();
    int run = 0;
    for (const auto& c : cases) {
        ShowAnswers(c.script, 2, "place" + std::to_string(run++));
        // Placed again for a box of the case's height, as the template does each time answers appear.
        Transition().TransitionToDefaultPosition();
        Seconds(0.4);
        // The height is forced and the panel placed with no frame in between, so the box cannot
        // fit itself to its text again before it is measured.
        Box(c.box)->setHeight(c.boxHeight);
        Transition().PanelTransition();
        EXPECT_DOUBLE_EQ(AnswersBox()->AnchoredY(), c.expected) << c.script << " " << c.boxHeight;
        TapOn(*Answer("Answer 1"));
        Settle();
        // The rest position is that of the dialogue box, also after a narrator case, so each run
        // starts from the same place.
        EXPECT_DOUBLE_EQ(AnswersBox()->AnchoredY(), -543) << "put away at rest";
    }
}

TEST_F(LayoutViewTest, WithoutADialogueBoxTheAnswersSitHigher) {
    Start();
    ShowAnswers("@printer Dialogue hide:true", 2, "bare");
    // That is 228 higher than the -543 used below a dialogue box.
    EXPECT_DOUBLE_EQ(AnswersBox()->AnchoredY(), -315);
}

TEST_F(LayoutViewTest, ManyAnswersLiftBoxAndPanelWhichComeBackWhenTheAnswersGo) {
    Start();
    ShowAnswers("Vince: Three ways out.", 3, "three");
    // Taken with three answers, which do not lift the box, so it serves as the resting place for
    // the checks with four.
    const double boxAt = DialogueBox()->AnchoredY();
    Seconds(0.2);
    EXPECT_DOUBLE_EQ(AnswersBox()->AnchoredY(), -543) << "three answers move nothing";
    EXPECT_DOUBLE_EQ(DialogueBox()->AnchoredY(), boxAt);
    TapOn(*Answer("Answer 1"));
    Settle();

    ShowAnswers("Vince: Four ways out.", 4, "four");
    // ShowAnswers returns as soon as the panel is visible, which is early enough to see the box
    // before its delayed lift.
    EXPECT_DOUBLE_EQ(DialogueBox()->AnchoredY(), boxAt) << "not before the buttons had 50 ms to appear";
    Seconds(0.1);
    // The lift is 100 for both: the panel goes from -543 to -443 and the box up by the same
    // amount, so the gap between them is kept.
    EXPECT_DOUBLE_EQ(AnswersBox()->AnchoredY(), -443);
    EXPECT_DOUBLE_EQ(DialogueBox()->AnchoredY(), boxAt + 100);
    TapOn(*Answer("Answer 2"));
    // After 0.2 s the 310 ms have not passed and the box is still up. The second 0.2 s makes 0.4 s
    // in total, which is past them.
    Seconds(0.2);
    EXPECT_DOUBLE_EQ(DialogueBox()->AnchoredY(), boxAt + 100) << "the box waits while it hides";
    Seconds(0.2);
    EXPECT_DOUBLE_EQ(DialogueBox()->AnchoredY(), boxAt) << "and is back 310 ms after the answers went";
}

TEST_F(LayoutViewTest, AnswersThatComeBackQuicklyLeaveTheBoxInItsPlace) {
    Start();
    std::string text = "Vince: Four ways out.\n";
    // These choices have no goto, so a tap carries on below its group, over the @set line and on
    // to the next four answers.
    for (const char* group : {"Answer", "Again"}) {
        for (int i = 1; i <= 4; ++i) {
            text += std::string("@choice \"") + group + " " + std::to_string(i) + "\"\n";
        }
        text += "@set asked = asked + 1\n";
    }
    text += "Vince: Done.\n";
    // No answers are added, as the text already holds both groups.
    ShowAnswers(text, 0, "twice");
    const double boxAt = 220; // the dialogue box's place in its template
    Seconds(0.1);
    ASSERT_DOUBLE_EQ(DialogueBox()->AnchoredY(), boxAt + 100);
    TapOn(*Answer("Answer 1")); // the next answers come at once, within the box's put-back time
    Seconds(0.1);
    ASSERT_NE(Answer("Again 1"), nullptr);
    // A second lift on top of the first would give 420, and a late put-back from the first group
    // 220. The right value is 320.
    EXPECT_DOUBLE_EQ(DialogueBox()->AnchoredY(), boxAt + 100) << "lifted once, for the new answers";
    TapOn(*Answer("Again 1"));
    // Longer than the 310 ms put-back time, and no new answers come to hold the box up.
    Seconds(0.5);
    EXPECT_DOUBLE_EQ(DialogueBox()->AnchoredY(), boxAt) << "back in its own place afterwards";
}

TEST_F(LayoutViewTest, TheDialogueBoxFitsALineThatShowsWholeAtOnce) {
    Start();
    Play("Vince: Short.\nVince: The critics are coming over, and every one of them has a notebook, a question and a "
         "deadline, so we had better know what to tell them.\nVince: After.",
         "whole", 30);
    auto& input = host->Engine()->Input();
    // Leaves the short first line for the long one. Three frames are enough to start revealing it
    // but not to finish.
    input.Continue();
    Frames(3);
    QQuickItem* text = Find("dialogueText");
    ASSERT_NE(text, nullptr);
    ASSERT_LT(text->height(), 2 * 60) << "the long line has only begun";
    // The bound of 120 is checked on both sides of this tap, below it before and above it after,
    // so the growth is shown to come from the line being completed.
    input.Continue(); // a tap while the line is being revealed shows the rest of it at once
    Seconds(0.3);
    ASSERT_GT(text->height(), 2 * 60) << "the line takes several rows";
    // Uses the view's own constant, so the test follows a change of the margin and still demands
    // that the box fits the text.
    EXPECT_DOUBLE_EQ(DialogueBox()->height(), text->height() + ChangingDialoguePanelHeight::Offset);
}

TEST_F(LayoutViewTest, TheDialogueBoxFitsALongLineThatTheStoryResumesOn) {
    Play("Vince: The critics are coming over, and every one of them has a notebook, a question and a deadline, so "
         "we had better know what to tell them.\nVince: After.",
         "resumed", 30);
    host->Engine()->Input().Continue(); // shows the whole line
    Seconds(0.3);
    // Saved while the long line is on screen, so that loading resumes on this very line.
    auto save = host->Engine()->State().SaveGame("slot");
    Settle([&] { return save.IsDone(); });
    ASSERT_TRUE(save.IsDone());
    save.Result();

    // The whole engine goes, so a fitting height cannot simply be left over from before the save.
    // The new engine has to work it out from the restored line.
    host->DestroyEngine();
    Frames(2);
    auto start = host->StartEngine();
    SettleWhileWorking([&] { return start.IsDone(); });
    start.Result();
    auto load = host->Engine()->State().LoadGame("slot");
    SettleWhileWorking([&] { return load.IsDone(); });
    load.Result();
    Seconds(0.3);
    QQuickItem* text = Find("dialogueText");
    ASSERT_NE(text, nullptr);
    ASSERT_GT(text->height(), 2 * 60) << "the resumed line takes several rows";
    EXPECT_DOUBLE_EQ(DialogueBox()->height(), text->height() + ChangingDialoguePanelHeight::Offset);
}

TEST_F(LayoutViewTest, EachAnswerIsAsTallAsItsTextAndATouchTargetAtLeast) {
    Start();
    Play("Vince: Pick.\n@choice \"Short\"\n@choice \"A much longer answer that has to wrap onto a second line, and "
         "perhaps a third one, to fit on the card\"\nVince: Ok.",
         "Movie_E1_Part1", 1);
    Settle([&] { return AnswersBox() != nullptr && AnswersBox()->isVisible(); }, 600);
    Seconds(0.5);
    const auto heights = GetScene().FindObjectsOfType<ChangingChoiceHeight>();
    // Both answers need their own sizing component; without it a card would keep a fixed height.
    ASSERT_EQ(heights.size(), 2u);
    std::vector<double> cardHeights;
    for (QQuickItem* answer : {Answer("Short"), Answer("A much longer answer that has to wrap onto a second line, "
                                                       "and perhaps a third one, to fit on the card")}) {
        ASSERT_NE(answer, nullptr);
        cardHeights.push_back(answer->height());
        // The short answer sets the lower bound: its text needs less room, but the card must stay
        // large enough to touch.
        EXPECT_GE(answer->height(), 120);
    }
    // The margin of 50 asks for real growth by further lines, not a rounding difference.
    EXPECT_GT(cardHeights[1], cardHeights[0] + 50) << "the long answer's card grew with its lines";
}

TEST_F(LayoutViewTest, DialogueAndAnswersFitEveryScreen) {
    // With the variable set, the screens are laid out at full size and saved as pictures in that
    // folder. Without it the window is half as large, so 1080 by 1920 becomes 540 by 960.
    const QString shots = qEnvironmentVariable("MATINEE_SCREENSHOTS");
    const double scale = shots.isEmpty() ? 0.5 : 1.0;
    struct Case {
        int height;
        int answers;
        std::string line;
    };
    const std::string longLine = "Vince: The critics are coming over, and every one of them has a notebook, a "
                                 "question and a deadline. Quick, what do we tell them before the lights come up?";
    // Each screen height is tried with the least and the most content: a short line with one
    // answer, and a long line with five.
    const std::vector<Case> cases = {
        {1920, 1, "Vince: So, where do you want to sit?"},
        {1920, 5, longLine},
        {2400, 1, "Vince: So, where do you want to sit?"},
        {2400, 5, longLine},
        {1440, 1, "Vince: So, where do you want to sit?"}, // a tablet held upright
        {1440, 5, longLine},
    };
    Start();
    int run = 0;
    for (const auto& c : cases) {
        window->Native().resize(static_cast<int>(1080 * scale), static_cast<int>(c.height * scale));
        Settle();
        std::string text =
            "@back Movie_Premiere\n@char MoviesKQ pos:41\n@char Vince.Smile pos:59\n@printer Dialogue\n" + c.line +
            "\n";
        for (int i = 1; i <= c.answers; ++i) {
            // The fifth answer alone gets the long text, so it appears just in the cases with
            // five. "Answer number 1" exists in all of them and is the one tapped at the end.
            text += i == 5 ? "@choice \"Pretend your phone is ringing and run to the lobby before anyone can ask a "
                             "second question.\"\n"
                           : "@choice \"Answer number " + std::to_string(i) + "\"\n";
        }
        text += "Vince: After.\n";
        Play(text, "fit" + std::to_string(run++), 1);
        Settle([&] { return AnswersBox() != nullptr && AnswersBox()->isVisible(); }, 600);
        // Five answers lift the box and the panel after a delay, so measuring any sooner could
        // catch them on the way.
        Seconds(0.6);
        QQuickItem* box = DialogueBox();
        QQuickItem* answers = AnswersBox();
        const QRectF boxRect = box->mapRectToScene(box->boundingRect());
        // The children's rectangle covers the answer cards themselves, whatever size the panel
        // around them has.
        const QRectF answersRect = answers->mapRectToScene(answers->childrenRect());
        const QRectF screen(0, 0, window->Native().width(), window->Native().height());
        EXPECT_LT(boxRect.bottom(), answersRect.top()) << c.height << " with " << c.answers << " answers";
        // The limit shrinks with the window: 100 at full size, 50 at half size.
        EXPECT_LT(answersRect.top() - boxRect.bottom(), 100 * scale) << "the first answer sits under the question";
        EXPECT_TRUE(screen.contains(boxRect)) << c.height << " with " << c.answers << " answers";
        EXPECT_TRUE(screen.contains(answersRect)) << c.height << " with " << c.answers << " answers";
        if (!shots.isEmpty()) {
            QDir().mkpath(shots);
            window->Grab().save(QStringLiteral("%1/story-%2-%3answers.png").arg(shots).arg(c.height).arg(c.answers));
        }
        // Sends the answers away before the next script is played on a window of another size.
        TapOn(*Answer("Answer number 1"));
        Settle();
    }
}

TEST_F(LayoutViewTest, TheEndOfAnEpisodeDimsTheWholeScreenAndKeepsItsCardClearOfTheStoryBar) {
    Start();
    // The bar has to be on screen first, because the card's clearance is measured against its
    // buttons and chips.
    ShowTheStoryBar();
    script::ManagedUI& end = host->Engine()->UI().Get("EpisodeEndWindow");
    for (const int height : {1920, 2400, 1440}) { // a phone, a tall phone, a tablet held upright
        // Laid out at half size: a screen of 1080 by 1920 is tested as 540 by 960.
        window->Native().resize(540, height / 2);
        end.Show();
        core::AssetUnloader decisions;
        ShowTwoDecisions(decisions);
        Settle();
        const QRectF screen(0, 0, window->Native().width(), window->Native().height());
        // The scrim may reach beyond the screen, but must not leave an edge of it undimmed.
        EXPECT_TRUE(OnScreen("endScrim").contains(screen)) << height;
        const QRectF room = OnScreen("endScroll");
        for (const char* button : {"returnBack", "reputationButton"}) {
            // The scroll area has to begin at or below the lower edge of both buttons, so that the
            // card never slides under them.
            EXPECT_GE(room.top(), OnScreen(button).bottom()) << button << " at " << height;
        }
        EXPECT_FALSE(room.intersects(OnScreen("personalityChips"))) << height;
        EXPECT_TRUE(screen.contains(room)) << height;
        // The whole card shows at once, from its title to its last button.
        EXPECT_TRUE(room.contains(OnScreen("endCard"))) << height;
        end.Hide();
        // The rows are released after the window is hidden and before the next pass builds its
        // own, so that rows from two screens do not add up and make the card too tall.
        decisions.Dispose();
        Settle();
    }
}

} // namespace
} // namespace story::testing
