/*
 * Drives the name window of the running story with real key clicks and taps, then checks the
 * variable it sets, the line shown next, the drawing order, the lift above an on-screen keyboard
 * and what a restored save brings back. Every test goes through StartWithInput, which starts the
 * engine, creates the window and hands it the fake keyboard. Most then call Ask, which plays a
 * small script: an input command followed by a line that greets G_PlayerName. The greeting tells
 * that the story went on and with which name; a line put before the command, when still shown,
 * tells that it did not.
 */
#include "StageFixture.h"
#include "platform/localization/LocalizationManager.h"
#include "platform/localization/TermCatalog.h"
#include "platform/scene/InputField.h"
#include "platform/scene/Label.h"
#include "platform/script/IInputWindow.h"
#include "story/hud/SetNamePanelWidth.h"
#include "story/input/IOnScreenKeyboard.h"
#include "story/input/VariableInputPanel.h"

#include <QDir>
#include <QTest>
#include <gmock/gmock.h>

namespace story::testing {
namespace {

// Shown() gives this back as "And you are?", without the speaker's prefix, so the tests compare
// against the shorter text.
constexpr auto AndYou = "Vince: And you are?";

// The tests write the two fields directly, and the panel reads them through the interface. The
// ratio is the share of the display's height that the keyboard covers, so 0.36 leaves the upper 64
// percent free.
class FakeKeyboard final : public IOnScreenKeyboard {
public:
    bool IsVisible() const override { return visible; }
    float HeightRatio() const override { return ratio; }
    bool visible = false;
    float ratio = 0;
};

/// The film story on the real stage, whose managed windows include the name input as the game's story lists it.
class NameInputViewTest : public StageFixture {
protected:
    NameInputViewTest() {
        localization = std::make_unique<localization::LocalizationManager>(
            localization::TermCatalog::Load(ContentRoot() + QStringLiteral("/terms")), folder.path(),
            QStringLiteral("en"));
        // The lambda captures this and looks at the localization member on each call, so that
        // member must stay set for as long as the scene translates terms.
        GetScene().SetTranslator(
            [this](const QString& term, const QStringList& values) { return localization->Text(term, values); });
    }

    // The order matters: the engine exists only after Start, and Panel() dereferences what it
    // finds, so the window must be created before the keyboard can be handed over.
    void StartWithInput() {
        Start();
        host->Engine()->UI().Create({"InputWindow"});
        Panel().UseKeyboard(keyboard);
    }
    VariableInputPanel& Panel() { return *GetScene().FindObjectOfType<VariableInputPanel>(true); }
    QQuickItem& Window() { return *Panel().Object(); }
    scene::InputField& Field() { return *Window().findChildren<scene::InputField*>().front(); }
    scene::Button& Confirm() {
        for (auto* button : Window().findChildren<scene::Button*>()) {
            if (button->objectName() == "confirmName") {
                return *button;
            }
        }
        // The function returns a reference and has no null to give back, so a missing button ends
        // the test with an exception.
        throw std::logic_error("no confirm button");
    }
    AnchoredBox& Card() { return *Window().findChildren<AnchoredBox*>().front(); }
    /// The line the dialogue printer shows.
    QString Shown() {
        // The cast gives null both for a missing item and for one that is no label, so before any
        // printer exists this reads as an empty string.
        auto* text = qobject_cast<scene::Label*>(Find("dialogueText"));
        return text ? text->Text() : QString();
    }
    std::string Name() { return host->Engine()->GetVariables().GetText("G_PlayerName"); }
    /// Plays an input line, then a line that greets the name; a line said before it is tapped on.
    void Ask(const std::string& input, const std::string& scriptName, const std::string& before = {}) {
        // The separating newline is added only when there is a line before, so without one the
        // script starts directly with the input command and the loop below does not tap at all.
        Play(before + (before.empty() ? "" : "\n") + input + "\nVince: Hello, {G_PlayerName}.\n", scriptName, 30);
        // A tap during the line's reveal only completes it; the next one goes on.
        for (int tap = 0; !before.empty() && !Window().isVisible() && tap < 4; ++tap) {
            // Tapping stops as soon as the window shows, so no tap is sent to the story while it
            // waits for the name. Four taps of half a second are the limit; a window that never
            // opens then fails in the caller's check and does not hang the test.
            host->Engine()->Input().Continue();
            Seconds(0.5);
        }
    }
    // The keys go to the native window, not to the field, so the text arrives only where the focus
    // is. Characters outside Latin-1 cannot be typed this way, since toLatin1 turns them into 0.
    // An empty text sends no key and only runs the frames.
    void TypeKeys(const QString& text) {
        for (const QChar typed : text) {
            QTest::keyClick(&window->Native(), typed.toLatin1());
        }
        Settle({}, 2);
    }
    void Submit() {
        TapOn(Confirm());
        // Gives the window time to close and the next line time to appear before the caller reads
        // either.
        Seconds(0.5);
    }
    void Restore(const nlohmann::json& saved) {
        auto restore = host->Engine()->State().Restore(saved);
        // A restore takes several frames, so they are run until it is done; the assertion keeps
        // Result from being read earlier.
        Settle([&] { return restore.IsDone(); });
        ASSERT_TRUE(restore.IsDone());
        restore.Result();
    }

    std::unique_ptr<localization::LocalizationManager> localization;
    // Tests change this after StartWithInput and expect the panel to follow, so the panel has to
    // refer to this very object.
    FakeKeyboard keyboard;
};

TEST_F(NameInputViewTest, TheStoryAsksForTheNameTakesWhatThePlayerTypesAsPlainTextAndGoesOn) {
    StartWithInput();
    Ask("@input G_PlayerName summary:\"What is your name?\" value:Characters/MoviesKQ", "ask", AndYou);
    ASSERT_TRUE(Window().isVisible());
    EXPECT_EQ(Field().Placeholder(), "Quinn");
    EXPECT_EQ(qobject_cast<scene::Label*>(Find("suggestedName"))->Text(), "Quinn");
    // The focus may sit on an item inside the field, so the test asks whether the field holds the
    // focused item, not whether it is that item.
    EXPECT_TRUE(Window().window()->activeFocusItem() != nullptr &&
                Field().isAncestorOf(Window().window()->activeFocusItem()))
        << "the field takes the keys at once";

    // The tags have to come through letter by letter, both in the variable and in the greeting; a
    // field or label that read them as markup would lose or change them.
    TypeKeys("<b>Ana</b>");
    Submit();

    EXPECT_EQ(Name(), "<b>Ana</b>");
    EXPECT_FALSE(Window().isVisible());
    EXPECT_EQ(Shown(), "Hello, <b>Ana</b>.");
}

/// Whether `front` is drawn over `back`: their branches under the nearest item that holds both, by z and then by
/// the order they were placed in.
bool DrawsOver(const QQuickItem* front, const QQuickItem* back) {
    const auto branchUnder = [](const QQuickItem* item, const QQuickItem* ancestor) {
        // Climbs until the item is a direct child of the ancestor, because only siblings can be
        // compared by z and placing order. The result is null when the ancestor is not above the
        // item.
        while (item != nullptr && item->parentItem() != ancestor) {
            item = item->parentItem();
        }
        return item;
    };
    // Walks up from the parent of `back`; the first item that also holds `front` is the nearest
    // common one. If one of the two items holds the other, both branches come out as the same item
    // and the answer is false.
    for (const QQuickItem* common = back->parentItem(); common != nullptr; common = common->parentItem()) {
        if (!common->isAncestorOf(front)) {
            continue;
        }
        const QQuickItem* a = branchUnder(front, common);
        const QQuickItem* b = branchUnder(back, common);
        const auto children = common->childItems();
        // A higher z wins outright. With equal z the later child is drawn on top: at positions 3
        // and 1 the front item covers the back one.
        return a->z() != b->z() ? a->z() > b->z() : children.indexOf(a) > children.indexOf(b);
    }
    return false;
}

TEST_F(NameInputViewTest, TheWindowDrawsOverTheDialogueBoxThatWasMadeAfterIt) {
    StartWithInput(); // the window is made before any printer
    Ask("@input G_PlayerName summary:\"What is your name?\" value:Characters/MoviesKQ", "ask", AndYou);
    ASSERT_TRUE(Window().isVisible());
    // The box is placed later than the window, so with equal z under a shared parent it would
    // cover the window; the check passes only if something puts the window's branch higher.
    QQuickItem* box = Find(QStringLiteral("dialogueBox"));
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(DrawsOver(&Window(), box));
}

TEST_F(NameInputViewTest, ABlankEntryTakesTheSuggestionAndATypedNameOutlivesTheNextSuggestion) {
    struct Case {
        std::string input;
        QString typed;
        std::string name;
    };
    // The cases run in this order on one engine and build on each other. The third gets "Quinn"
    // from the placeholder left by the second, and the last gets "Ana" from the name typed in the
    // fourth although another suggestion is offered.
    const std::vector<Case> cases = {
        {"@input G_PlayerName value:Characters/MoviesKQ", "", "Quinn"},
        {"@input G_PlayerName value:Characters/MoviesKQ", "   ", "Quinn"},
        // Without a suggestion the field is emptied and the placeholder keeps the one before.
        {"@input G_PlayerName", "", "Quinn"},
        {"@input G_PlayerName value:Characters/MoviesKQ", "Ana", "Ana"},
        {"@input G_PlayerName value:Characters/Vince", "", "Ana"},
    };
    StartWithInput();
    int run = 0;
    for (const auto& c : cases) {
        Ask(c.input, "blank" + std::to_string(run++));
        ASSERT_TRUE(Window().isVisible()) << c.input;
        TypeKeys(c.typed);
        Submit();
        EXPECT_EQ(Name(), c.name) << c.input << " typed '" << c.typed.toStdString() << "'";
        EXPECT_EQ(Shown(), QString::fromStdString("Hello, " + c.name + "."));
    }
}

TEST_F(NameInputViewTest, WithNeitherATypedNameNorASuggestionNothingCanBeSubmitted) {
    StartWithInput();
    Ask("@input G_PlayerName value:\"\"", "empty", AndYou);
    EXPECT_FALSE(Confirm().IsInteractable());
    // Tries both ways to submit, the button and the Return key, first with an empty field and then
    // with two spaces, which must count as empty too.
    TapOn(Confirm());
    QTest::keyClick(&window->Native(), Qt::Key_Return);
    TypeKeys("  ");
    QTest::keyClick(&window->Native(), Qt::Key_Return);
    Seconds(0.5);
    EXPECT_TRUE(Window().isVisible());
    EXPECT_EQ(Shown(), "And you are?");
    // A refused submit must not even create the variable, which an empty text in it would hide.
    EXPECT_FALSE(host->Engine()->GetVariables().Has("G_PlayerName"));

    // Two presses remove the two spaces typed above, so that the field holds "Zoe" alone.
    QTest::keyClick(&window->Native(), Qt::Key_Backspace);
    QTest::keyClick(&window->Native(), Qt::Key_Backspace);
    TypeKeys("Zoe");
    EXPECT_TRUE(Confirm().IsInteractable());
    Submit();
    EXPECT_EQ(Shown(), "Hello, Zoe.");
}

TEST_F(NameInputViewTest, TheReturnKeySubmitsOnlyWhenThePanelListensToTheSubmitInput) {
    StartWithInput();
    int run = 0;
    for (const bool submitOnInput : {true, false}) {
        Panel().setProperty("submitOnInput", submitOnInput);
        Ask("@input G_PlayerName value:Characters/MoviesKQ", "return" + std::to_string(run++), AndYou);
        QTest::keyClick(&window->Native(), Qt::Key_Return);
        Seconds(0.5);
        EXPECT_EQ(Window().isVisible(), !submitOnInput);
        // The question is played anew in each pass, so it replaces the greeting of the first one;
        // seeing it still there in the second pass proves that Return did nothing.
        EXPECT_EQ(Shown(), submitOnInput ? "Hello, Quinn." : "And you are?");
        if (!submitOnInput) {
            Submit();
            EXPECT_EQ(Shown(), "Hello, Quinn.") << "the button still submits";
        }
    }
}

TEST_F(NameInputViewTest, WithoutPlayOnSubmitTheNameIsSetAndTheStoryStaysWhereItIs) {
    StartWithInput();
    Ask("@input G_PlayerName value:Characters/MoviesKQ play:false", "stay", AndYou);
    // The position is compared as well as the shown line, because the story could move on without
    // printing anything.
    const std::size_t index = host->Engine()->MainPlayer().PlayedIndex();
    Submit();
    EXPECT_EQ(Name(), "Quinn");
    EXPECT_FALSE(Window().isVisible());
    EXPECT_EQ(Shown(), "And you are?");
    EXPECT_EQ(host->Engine()->MainPlayer().PlayedIndex(), index);
}

TEST_F(NameInputViewTest, AKeyboardTallerThanAThirdOfTheDisplayLiftsTheCardUntilASecondAfterTheSubmit) {
    StartWithInput();
    keyboard.visible = true;
    // The card must stay down at 0.35 and rise at 0.36, which fixes the limit to at least 0.35 and
    // below 0.36.
    keyboard.ratio = 0.35F;
    Ask("@input G_PlayerName value:Characters/MoviesKQ", "low");
    Settle({}, 10);
    EXPECT_FALSE(Panel().IsLifted());
    EXPECT_EQ(Card().AnchoredY(), 0);

    keyboard.ratio = 0.36F;
    Settle({}, 2);
    EXPECT_TRUE(Panel().IsLifted());
    EXPECT_EQ(Card().AnchoredY(), VariableInputPanel::LiftedAnchoredY);

    // Taps directly and not through Submit, whose own half second would spoil the timing: the card
    // is still up after 0.9 seconds and down after 1.1. The fake keyboard stays visible
    // throughout, so it is the submit that brings the card down.
    TapOn(Confirm());
    Seconds(0.9);
    EXPECT_EQ(Card().AnchoredY(), VariableInputPanel::LiftedAnchoredY) << "still up while the keyboard closes";
    Seconds(0.2);
    EXPECT_EQ(Card().AnchoredY(), 0);
    EXPECT_FALSE(Panel().IsLifted());

    Ask("@input G_PlayerName value:Characters/MoviesKQ", "again");
    Settle({}, 2);
    EXPECT_EQ(Card().AnchoredY(), VariableInputPanel::LiftedAnchoredY);
}

TEST_F(NameInputViewTest, ASavedGameKeepsTheTypedNameAndLoadingItPutsItBackInTheField) {
    StartWithInput();
    Ask("@input G_PlayerName value:Characters/MoviesKQ", "saved", AndYou);
    TypeKeys("Mia");
    // Taken while "Mia" is typed but not yet submitted, so the text has to come from the saved
    // state of the window and not from the variable. The later input with "Rex" makes sure that
    // there is something else to overwrite.
    const nlohmann::json saved = host->Engine()->State().Capture();
    Submit();
    Ask("@input G_PlayerName value:Characters/Vince", "later");
    TypeKeys("Rex");

    Restore(saved);
    EXPECT_TRUE(Window().isVisible());
    EXPECT_EQ(Field().Text(), "Mia");
    Submit();
    EXPECT_EQ(Name(), "Mia");
    EXPECT_EQ(Shown(), "Hello, Mia.");
}

TEST_F(NameInputViewTest, ASavedGameAtTheNameWindowBringsBackItsSuggestion) {
    StartWithInput();
    Ask("@input G_PlayerName value:Characters/MoviesKQ", "saved", AndYou);
    const nlohmann::json saved = host->Engine()->State().Capture();
    Submit();
    // Puts another suggestion in the window, so that finding "Quinn" after the restore cannot be a
    // leftover.
    Ask("@input G_PlayerName value:Characters/Vince", "later");

    Restore(saved);
    EXPECT_TRUE(Window().isVisible());
    EXPECT_EQ(Field().Text(), "");
    EXPECT_EQ(Field().Placeholder(), "Quinn");
    EXPECT_TRUE(Confirm().IsInteractable()) << "an empty field takes the suggestion";
    Submit();
    EXPECT_EQ(Name(), "Quinn");
    EXPECT_EQ(Shown(), "Hello, Quinn.");
}

TEST_F(NameInputViewTest, TheSpeakersPlateIsFittedToEachNameItShows) {
    StartWithInput();
    script::ActorConfig director;
    director.displayName = "The Director";
    host->Engine()->Characters().Configure("Director", director);
    Play("Vince: Hi.\nDirector: Places, everyone.\n", "plates", 30);
    auto* fitter = GetScene().FindObjectOfType<SetNamePanelWidth>();
    ASSERT_NE(fitter, nullptr);
    auto* plate = fitter->property("background").value<QQuickItem*>();
    auto* name = fitter->property("nameText").value<QQuickItem*>();
    // Kept as a number because the same item is measured again after the next speaker's longer
    // name has resized it.
    const double vince = name->width();
    EXPECT_EQ(plate->width(), vince + SetNamePanelWidth::Offset);

    host->Engine()->Input().Continue();
    Seconds(0.5);
    EXPECT_GT(name->width(), vince);
    EXPECT_EQ(plate->width(), name->width() + SetNamePanelWidth::Offset);
}

TEST_F(NameInputViewTest, TheNameCardFitsTallAndShortScreensAndClearsATallKeyboard) {
    // Pictures are written only when this variable is set; the checks run either way.
    const QString shots = qEnvironmentVariable("MATINEE_SCREENSHOT_DIR");
    StartWithInput();
    int run = 0;
    for (const QSize size : {QSize(540, 960), QSize(450, 1000)}) {
        window->Native().resize(size);
        // The pass before leaves the keyboard up, and the card has to be measured at rest first.
        keyboard.visible = false;
        Settle();
        Ask("@input G_PlayerName value:Characters/MoviesKQ", "fit" + std::to_string(run++),
            "@back Movie_Premiere\n@char MoviesKQ pos:41\nMoviesKQ: Wait, what was my name again?");
        Settle({}, 5);
        const QRectF screen(0, 0, size.width(), size.height());
        const QRectF card = Card().mapRectToScene(Card().boundingRect());
        EXPECT_TRUE(screen.contains(card)) << size.height();
        EXPECT_GE(Confirm().height(), 120);
        EXPECT_GE(Field().height(), 120);
        if (!shots.isEmpty()) {
            QDir().mkpath(shots);
            Draw();
            window->Grab().save(
                QStringLiteral("%1/name-input-%2x%3.png").arg(shots).arg(size.width()).arg(size.height()));
        }

        keyboard.visible = true;
        keyboard.ratio = 0.36F;
        Settle({}, 2);
        // Scene coordinates let the card be compared with the window: on a height of 960 the
        // lifted card must end above about 614, on 1000 above 640.
        const QRectF lifted = Card().mapRectToScene(Card().boundingRect());
        EXPECT_LT(lifted.bottom(), size.height() * (1 - keyboard.ratio)) << size.height();
        EXPECT_GE(lifted.top(), 0) << size.height();
        Submit();
        // Together with the wait in Submit this makes 1.5 seconds, enough for the card to come
        // down before the next size is tried.
        Seconds(1);
    }
}

} // namespace
} // namespace story::testing
