/*
 * Drives the alert, toast, purchase confirmation and waiting screen templates of the real content,
 * loaded and shown through the fixture. The tests mostly follow one path: show a window, find its
 * view among the children, fill it through Init or SetValues, then advance frames or tap and look
 * at labels, pictures, opacity and callback counts. View parts such as buttons and labels are
 * reached by property name, so those names are part of what is tested. Time passes only through
 * Step and Run, which makes the toast's timings exact. The last test checks how the windows read
 * instead of how they behave.
 */
#include "QtPrinters.h"
#include "WindowsFixture.h"
#include "core/windows/AlertWindowView.h"
#include "core/windows/InGameNotificationView.h"
#include "core/windows/PurchaseConfirmationWindowView.h"
#include "platform/assets/Sprite.h"
#include "platform/scene/Button.h"
#include "platform/scene/Group.h"
#include "platform/scene/Label.h"
#include "platform/scene/Picture.h"

#include <QPointer>

namespace core::testing {
namespace {

using protomodel::Common::CurrencyId;

class WindowViewsTest : public WindowsFixture {
protected:
    /// A button filling the screen behind the windows, counting the taps that reach it.
    scene::Button* ScreenBehind() {
        QQuickItem* screen = Make("Behind", R"(import QtQuick
import theme
PrimaryButton { anchors.fill: parent; term: "UI/Back" })");
        GetCanvas().Place(screen, scene::Layer::Screens);
        auto* button = qobject_cast<scene::Button*>(screen);
        // The counter belongs to the test, not the button, so it keeps adding up across windows
        // until a test resets it.
        button->OnClick(button, [this] { ++tapsBehind; });
        return button;
    }

    int tapsBehind = 0;
};

TEST_F(WindowViewsTest, AlertRunsItsActionOnlyOnYesAndClosesOnEitherButton) {
    struct Case {
        const char* button;
        bool withAction;
        int expectedCalls;
    };
    // The third case passes an empty std::function: pressing Yes must still close the window and
    // must not call it.
    for (const Case& c :
         {Case{"confirmButton", true, 1}, Case{"unconfirmButton", true, 0}, Case{"confirmButton", false, 0}}) {
        SCOPED_TRACE(std::string(c.button) + (c.withAction ? " with an action" : " without an action"));
        // A QPointer turns null when its item is destroyed, so the check after the tap can see the
        // closing without touching a dead item.
        QPointer<QQuickItem> window = Show("AlertWindow");
        auto* view = window->findChild<AlertWindowView*>();
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->SceneObject(), window.data());
        int calls = 0;
        std::function<void()> action;
        if (c.withAction) {
            action = [&calls] { ++calls; };
        }
        // Both arguments are term keys; the labels must show the English texts for them.
        view->Init(action, QStringLiteral("UI/Progress_Loss_Warning_Text"),
                   QStringLiteral("UI/Progress_Loss_Question_Text"));
        EXPECT_EQ(view->property("alertText").value<scene::Label*>()->Text(), "This story has a saved place.");
        EXPECT_EQ(view->property("questionText").value<scene::Label*>()->Text(),
                  "Start this episode from the beginning? Your saved place will be lost.");

        Tap(*view->property(c.button).value<scene::Button*>());
        // The tap alone doesn't remove the window: a frame has to end first.
        Step();
        EXPECT_EQ(window, nullptr) << "closed at the end of the frame of the tap";
        EXPECT_EQ(calls, c.expectedCalls);
    }
}

TEST_F(WindowViewsTest, ToastHoldsForThreeSecondsThenFadesAndLetsTouchesThroughOnlyWhenToldTo) {
    struct Case {
        double fadeDuration;
        bool disableAfterFade;
        bool withGroup;
        double alphaAtThree; // once the hold is over
        double alphaMidFade; // a quarter second later
        double alphaAtEnd;   // four seconds after the toast started
        int tapsBehindAtEnd;
    };
    // With a 0.5 s fade, a quarter second past the hold gives 1 - 0.25 / 0.5 = 0.5. A zero or
    // negative duration drops straight to 0 when the hold ends. Without a group nothing fades, so
    // the alpha stays at 0.8, and the toast keeps blocking touches even though disableAfterFade is
    // set.
    const Case cases[] = {
        {0.5, false, true, 1.0, 0.5, 0.0, 0}, {0.5, true, true, 1.0, 0.5, 0.0, 1},
        {0.0, false, true, 0.0, 0.0, 0.0, 0}, {-1.0, true, true, 0.0, 0.0, 0.0, 1},
        {0.5, true, false, 0.8, 0.8, 0.8, 0},
    };
    ScreenBehind();
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "fade " << c.fadeDuration << (c.disableAfterFade ? ", disables" : "")
                                          << (c.withGroup ? "" : ", without a group"));
        // One button behind serves all the cases, so the count has to start again for each.
        tapsBehind = 0;
        QPointer<QQuickItem> window = Show("InGameNotificationWindow", false);
        auto* view = window->findChild<InGameNotificationView*>();
        ASSERT_NE(view, nullptr);
        // Taken before the property may be cleared below, so the last case can still read the
        // alpha of the group the view no longer knows.
        auto* group = view->property("canvas").value<scene::Group*>();
        ASSERT_NE(group, nullptr);
        group->SetAlpha(0.8); // the template's own alpha holds until the fade begins
        view->setProperty("fadeDuration", c.fadeDuration);
        view->setProperty("disableAfterFade", c.disableAfterFade);
        if (!c.withGroup) {
            // The null is wrapped as a typed Group pointer, so that it matches the property's
            // type.
            view->setProperty("canvas", QVariant::fromValue<scene::Group*>(nullptr));
        }
        view->SetValues(QStringLiteral("UI/Please_Wait"), {}, nullptr);

        Step(0.0); // its first frame starts it
        // 59 frames of 0.05 s end one frame short of three seconds, which proves the hold isn't
        // cut short.
        Run(2.95);
        EXPECT_DOUBLE_EQ(group->Alpha(), 0.8);
        Run(0.05);
        EXPECT_NEAR(group->Alpha(), c.alphaAtThree, 1e-9) << "a fade starts from full opacity";
        Run(0.25);
        // One frame moves a 0.5 s fade by 0.1, so this tolerance still catches a fade that is a
        // whole frame early or late.
        EXPECT_NEAR(group->Alpha(), c.alphaMidFade, 0.05);
        Run(0.75);
        EXPECT_NEAR(group->Alpha(), c.alphaAtEnd, 1e-9);

        // The toast lies over the button, so the tap reaches the button only if the toast has
        // stopped taking touches.
        Tap(CentreOf(*group));
        EXPECT_EQ(tapsBehind, c.tapsBehindAtEnd);
        EXPECT_NE(window, nullptr) << "a toast never removes itself";
        // Removed by hand, or this toast would still lie over the button in the next case.
        GetScene().Destroy(window);
        Step();
    }
}

TEST_F(WindowViewsTest, ToastShowsItsTextAndAGivenIconElseKeepsTheTemplateIcon) {
    QQuickItem* window = Show("InGameNotificationWindow", false);
    auto* view = window->findChild<InGameNotificationView*>();
    ASSERT_NE(view, nullptr);
    auto* icon = view->property("notificationIcon").value<scene::Picture*>();
    const QUrl templateIcon = icon->Source();
    // With an empty source here, the comparison below would pass even if the template had no icon
    // at all.
    ASSERT_FALSE(templateIcon.isEmpty());

    view->SetValues(QStringLiteral("UI/Please_Wait"), {}, nullptr);
    EXPECT_EQ(view->property("notificationText").value<scene::Label*>()->Text(), "Just a moment…");
    EXPECT_EQ(icon->Source(), templateIcon);

    auto load = assetSystem.LoadAsync("hard_currency", assets::AssetKind::Sprite);
    Finish(load);
    // The static cast is valid because the load asked for a Sprite.
    const auto sprite = std::static_pointer_cast<const assets::Sprite>(load.Result());
    view->SetValues(QStringLiteral("UI/Yes"), {}, sprite);
    EXPECT_EQ(icon->Source(), QUrl(QStringLiteral("image://sprites/hard_currency")));
    // Gives back the sprite loaded above, once the view has been checked.
    assets::Release(*sprite);
}

TEST_F(WindowViewsTest, ConfirmationShowsThePriceWithItsCurrencyAndReportsEveryPress) {
    struct Case {
        std::int32_t price;
        CurrencyId currency;
        const char* digits;
        const char* iconFile; // none: the template's own stays
    };
    // The million must appear without digit grouping. None and the cast value 9 have no icon of
    // their own, so both must leave the template's picture alone.
    for (const Case& c :
         {Case{150, CurrencyId::Soft, "150", "Popcorn.svg"}, Case{1000000, CurrencyId::Hard, "1000000", "Ticket.svg"},
          Case{7, CurrencyId::None, "7", nullptr}, Case{3, static_cast<CurrencyId>(9), "3", nullptr}}) {
        SCOPED_TRACE(c.digits);
        QPointer<QQuickItem> window = Show("PurchaseConfirmationWindow");
        auto* view = window->findChild<PurchaseConfirmationWindowView*>();
        ASSERT_NE(view, nullptr);
        auto* image = view->property("currencyImage").value<scene::Picture*>();
        const QUrl before = image->Source();
        int confirmed = 0;
        int unconfirmed = 0;
        // The callbacks hold references to this round's counters, so the window is destroyed
        // before the round ends.
        view->Init(
            c.price, c.currency, [&] { ++confirmed; }, [&] { ++unconfirmed; });

        EXPECT_EQ(view->property("costText").value<scene::Label*>()->Text(), c.digits);
        if (c.iconFile != nullptr) {
            EXPECT_EQ(image->Source().fileName(), c.iconFile);
        } else {
            EXPECT_EQ(image->Source(), before);
        }

        auto* buy = view->property("confirmButton").value<scene::Button*>();
        auto* cancel = view->property("unconfirmButton").value<scene::Button*>();
        // Two presses of buy and one of cancel must count as 2 and 1: the view neither locks its
        // buttons after the first press nor drops a repeated one.
        Tap(*buy);
        Tap(*buy);
        Tap(*cancel);
        Step();
        EXPECT_EQ(confirmed, 2);
        EXPECT_EQ(unconfirmed, 1);
        EXPECT_NE(window, nullptr) << "the confirmation never closes itself";
        GetScene().Destroy(window);
        Step();
    }
}

/// The words a label shows must be translated and fit where they stand.
void ExpectReadable(QQuickItem& window) {
    for (auto* label : window.findChildren<scene::TextWidget*>()) {
        // Hidden labels and those without a term are skipped, as they have no translation to
        // check.
        if (!label->isVisible() || label->Term().isEmpty()) {
            continue;
        }
        SCOPED_TRACE(label->Term().toStdString());
        EXPECT_NE(label->Text(), label->Term()) << "a raw term";
        for (auto* shown : label->findChildren<QQuickItem*>()) {
            // Whether text was cut off is known to the item that draws it, below the label.
            // Children are asked by property name, and those without a "truncated" property are
            // passed over.
            if (shown->metaObject()->indexOfProperty("truncated") >= 0) {
                EXPECT_FALSE(shown->property("truncated").toBool()) << "clipped text";
            }
        }
    }
    // Unlike the labels, hidden buttons are measured too.
    for (auto* button : window.findChildren<scene::Button*>()) {
        EXPECT_GE(button->height(), 120) << "touch target";
    }
}

TEST_F(WindowViewsTest, EachWindowShowsTranslatedTextsThatFitAndButtonsBigEnoughForAThumb) {
    QQuickItem* screen = Make("Backdrop", R"(import QtQuick
import theme
Rectangle {
    anchors.fill: parent
    gradient: Gradient {
        GradientStop { position: 0.0; color: Theme.plumRaised }
        GradientStop { position: 1.0; color: Theme.ink }
    }
    Title { anchors.centerIn: parent; term: "UI/Settings" }
})");
    GetCanvas().Place(screen, scene::Layer::Screens);

    QQuickItem* alert = Show("AlertWindow");
    alert->findChild<AlertWindowView*>()->Init([] {}, QStringLiteral("UI/Progress_Loss_Warning_Text"),
                                               QStringLiteral("UI/Progress_Loss_Question_Text"));
    Draw();
    ExpectReadable(*alert);
    SaveScreenshot(QStringLiteral("alert"));
    // Each window goes before the next is shown, so a screenshot holds just one over the backdrop.
    GetScene().Destroy(alert);

    QQuickItem* confirmation = Show("PurchaseConfirmationWindow");
    confirmation->findChild<PurchaseConfirmationWindowView*>()->Init(
        150, CurrencyId::Soft, [] {}, [] {});
    Step();
    Draw();
    ExpectReadable(*confirmation);
    SaveScreenshot(QStringLiteral("confirmation"));
    GetScene().Destroy(confirmation);

    QQuickItem* toast = Show("InGameNotificationWindow", false);
    toast->findChild<InGameNotificationView*>()->SetValues(QStringLiteral("Notifications/ComeBack_Description"), {},
                                                           nullptr);
    Step();
    Draw();
    ExpectReadable(*toast);
    SaveScreenshot(QStringLiteral("toast"));
    GetScene().Destroy(toast);

    QQuickItem* waiting = Show("WaitingScreen");
    // The waiting screen needs no values; it gets eight frames of 0.05 s before it is looked at.
    Run(0.4);
    Draw();
    ExpectReadable(*waiting);
    SaveScreenshot(QStringLiteral("waiting"));
}

} // namespace
} // namespace core::testing
