/*
 * Drives the theme's widgets and the canvas through a real window: mouse and touch events go in at
 * the window position of an item, and the results are read from click counts, label texts, grabbed
 * images and geometry. Cases build their items from QML with Make and look them up by object name
 * through the scene. Draw comes before a position is used, because layout is settled when a frame
 * is drawn. Step advances the frame clock and also carries out Qt's deferred deletions, so cases
 * that destroy an item call it before they check that the item is gone.
 */
#include "QtPrinters.h"
#include "SceneFixture.h"
#include "platform/scene/Button.h"
#include "platform/scene/Label.h"

#include <QTest>
#include <QUrl>
#include <QtMath>

namespace scene::testing {
namespace {

class WidgetTest : public SceneFixture {};

// The object names are what FindByName looks for. The column is centred in the window, which
// leaves the corners free of widgets, and the modal window test relies on that when it compares a
// corner pixel.
constexpr auto TwoButtons = R"(
import QtQuick
import Matinee
import theme
Item {
    anchors.fill: parent
    Column {
        anchors.centerIn: parent
        spacing: Theme.spaceM
        PrimaryButton { objectName: "yes"; term: "UI/Yes" }
        QuietButton { objectName: "no"; term: "UI/No" }
        Body { objectName: "body"; term: "UI/Body" }
    }
}
)";

TEST_F(WidgetTest, AThemeButtonAnswersARealTapOnlyWhileInteractableAndShown) {
    Make("TwoButtons", TwoButtons);
    auto* yes = qobject_cast<Button*>(GetScene().FindByName("yes"));
    ASSERT_NE(yes, nullptr);
    EXPECT_GE(yes->height(), 120) << "touch targets are at least 120 units";
    QObject listener;
    int clicks = 0;
    yes->OnClick(&listener, [&] { ++clicks; });
    // Lays out the column first; otherwise CentreOf could give a place where the button does not
    // end up.
    Draw();

    QTest::mouseClick(&window->Native(), Qt::LeftButton, {}, CentreOf(*yes));
    EXPECT_EQ(clicks, 1);
    // Static, because a touch device stays registered with Qt for the rest of the process and one
    // is enough.
    static QPointingDevice* finger = QTest::createTouchDevice();
    // A touch sequence sends its events when the temporary is destroyed at the end of the
    // statement, so the press arrives before the release is made.
    QTest::touchEvent(&window->Native(), finger).press(0, CentreOf(*yes), &window->Native());
    QTest::touchEvent(&window->Native(), finger).release(0, CentreOf(*yes), &window->Native());
    EXPECT_EQ(clicks, 2) << "a finger's tap counts as a click";

    yes->SetInteractable(false);
    QTest::mouseClick(&window->Native(), Qt::LeftButton, {}, CentreOf(*yes));
    EXPECT_EQ(clicks, 2);

    // Made interactable again so that the missing click below can only be due to the removed
    // handlers.
    yes->SetInteractable(true);
    yes->RemoveClickHandlers();
    QTest::mouseClick(&window->Native(), Qt::LeftButton, {}, CentreOf(*yes));
    EXPECT_EQ(clicks, 2);
}

TEST_F(WidgetTest, AClickHandlerEndsWithItsListener) {
    Make("TwoButtons", TwoButtons);
    auto* yes = qobject_cast<Button*>(GetScene().FindByName("yes"));
    int clicks = 0;
    {
        QObject listener;
        yes->OnClick(&listener, [&] { ++clicks; });
    }
    // Clicks the button directly, so neither layout nor position matters. The listener is already
    // destroyed, and its handler must have gone with it.
    yes->click();
    EXPECT_EQ(clicks, 0);
}

TEST_F(WidgetTest, TermsShowTranslatedAndFollowTheLanguageWhilePlainTextStaysAsGiven) {
    Make("TwoButtons", TwoButtons);
    auto* body = qobject_cast<Label*>(GetScene().FindByName("body"));
    ASSERT_NE(body, nullptr);
    // Without a translator the label shows the term itself.
    EXPECT_EQ(body->Text(), "UI/Body");
    // Setting a translator must refresh labels that already show a term; nothing touches the label
    // between this call and the check.
    GetScene().SetTranslator(
        [](const QString& term, const QStringList&) { return QStringLiteral("<b>") + term + QStringLiteral("</b>"); });
    EXPECT_EQ(body->Text(), "<b>UI/Body</b>");

    // Giving plain text clears the term, and this is what keeps the next translator from replacing
    // the text.
    body->SetText(QStringLiteral("<i>Ana</i>"));
    EXPECT_EQ(body->Term(), "");
    GetScene().SetTranslator([](const QString& term, const QStringList& values) { return term + values.join("+"); });
    EXPECT_EQ(body->Text(), "<i>Ana</i>") << "plain text is not a term and does not change with the language";
    body->SetTerm(QStringLiteral("UI/Count"), {QStringLiteral("1"), QStringLiteral("2")});
    EXPECT_EQ(body->Text(), "UI/Count1+2");
}

TEST_F(WidgetTest, AModalWindowDimsAndBlocksWhatLiesBehindUntilItGoes) {
    QQuickItem* screen = Make("TwoButtons", TwoButtons);
    GetCanvas().Place(screen, Layer::Screens);
    auto* yes = qobject_cast<Button*>(GetScene().FindByName("yes"));
    QObject listener;
    int clicks = 0;
    yes->OnClick(&listener, [&] { ++clicks; });

    // A QPointer turns null when its item is deleted, so the assertions after Destroy can tell
    // that the dialog is really gone.
    QPointer<QQuickItem> dialog = Make("Modal", R"(import QtQuick
import theme
Dialog { objectName: "modal"; Body { term: "UI/Sure" } })");
    GetCanvas().PlaceModal(dialog, Layer::Windows);
    Draw();
    const QPoint behind = CentreOf(*yes);
    // Makes sure that the click is stopped by the area around the card and not by the card itself.
    ASSERT_FALSE(dialog->findChild<QQuickItem*>()->contains(dialog->findChild<QQuickItem*>()->mapFromScene(behind)))
        << "the tap must land outside the card";

    QTest::mouseClick(&window->Native(), Qt::LeftButton, {}, behind);
    EXPECT_EQ(clicks, 0);
    const QImage dimmed = window->Grab();

    // A second window on top; when it goes, the first one still dims and blocks.
    QPointer<QQuickItem> second = Make("SecondModal", R"(import QtQuick
import theme
Dialog { Body { term: "UI/Really" } })");
    GetCanvas().PlaceModal(second, Layer::Windows);
    GetScene().Destroy(second);
    // Lets the deferred deletion happen, so that the click below meets the scene without the
    // second window.
    Step();
    ASSERT_EQ(second, nullptr);
    Draw();
    QTest::mouseClick(&window->Native(), Qt::LeftButton, {}, behind);
    EXPECT_EQ(clicks, 0);

    GetScene().Destroy(dialog);
    Step();
    ASSERT_EQ(dialog, nullptr);
    Draw();
    QTest::mouseClick(&window->Native(), Qt::LeftButton, {}, behind);
    EXPECT_EQ(clicks, 1);
    const QImage clear = window->Grab();
    // This pixel lies away from both the centred column and the card, so its brightness differs
    // between the two images only by the scrim.
    const QPoint corner(5, 5);
    EXPECT_LT(qGray(dimmed.pixel(corner)), qGray(clear.pixel(corner))) << "the scrim darkens the screen";
}

TEST_F(WidgetTest, TheSceneEndsCleanlyWithSeveralModalWindowsStillOpen) {
    // These pointers outlive the window, so reading null afterwards shows that the dialogs were
    // deleted with it.
    std::vector<QPointer<QQuickItem>> dialogs;
    for (const char* name : {"First", "Second", "Third"}) {
        dialogs.emplace_back(Make(name, R"(import QtQuick
import theme
Dialog { Body { term: "UI/Sure" } })"));
        GetCanvas().PlaceModal(dialogs.back(), Layer::Windows);
    }
    Draw();
    window.reset(); // the scrim moves behind each window left while the others go
    for (const auto& dialog : dialogs) {
        EXPECT_EQ(dialog, nullptr);
    }
}

TEST_F(WidgetTest, TheCanvasIs1080UnitsWideAndItsHeightFollowsTheWindow) {
    // The fixture's window is 540 by 960 pixels. Fitting 1080 units into its width makes the scale
    // 0.5, and 960 / 0.5 gives a height of 1920.
    EXPECT_DOUBLE_EQ(GetCanvas().width(), 1080);
    EXPECT_DOUBLE_EQ(GetCanvas().height(), 1920);
    window->Native().resize(500, 1100);
    // The new size comes back as an event from the window system, so the canvas may follow only
    // after a while. The expected height is 1100 × 1080 / 500 = 2376.
    ASSERT_TRUE(QTest::qWaitFor([&] { return GetCanvas().height() != 1920; }));
    EXPECT_DOUBLE_EQ(GetCanvas().width(), 1080);
    EXPECT_NEAR(GetCanvas().height(), 1100 * 1080.0 / 500, 1e-9);
    EXPECT_NEAR(GetCanvas().scale(), 500 / 1080.0, 1e-9);
}

TEST_F(WidgetTest, APictureAsksForTheWindowPixelsItCoversNotItsCanvasUnits) {
    const QByteArray art = QByteArrayLiteral("import QtQuick\nimport theme\nItem { Art { objectName: \"art\"; "
                                             "width: 400; height: 300; source: \"") +
                           QUrl::fromLocalFile(ContentRoot() + QStringLiteral("/art/icons/clock.svg")).toEncoded() +
                           "\" } }";
    Make("Art", art);
    QQuickItem* picture = GetScene().FindByName("art");
    ASSERT_NE(picture, nullptr);
    ASSERT_FALSE(picture->childItems().isEmpty());
    const QQuickItem* image = picture->childItems().front();
    const qreal ratio = window->Native().effectiveDevicePixelRatio();
    // At scale 0.5 the 400 by 300 units cover 200 by 150 pixels, times the device pixel ratio and
    // rounded up. With a ratio of 1.5 that is 300 by 225.
    EXPECT_EQ(image->property("sourceSize").toSize(), QSize(qCeil(200 * ratio), qCeil(150 * ratio)))
        << "a 540-pixel window draws a canvas unit as half a pixel";

    window->Native().resize(1080, 1920);
    ASSERT_TRUE(QTest::qWaitFor([&] { return GetCanvas().scale() == 1; }));
    EXPECT_EQ(image->property("sourceSize").toSize(), QSize(qCeil(400 * ratio), qCeil(300 * ratio)));
}

TEST_F(WidgetTest, QtAnimationsRunOnTheFrameClockAlone) {
    QQuickItem* mover = Make("Mover", R"(import QtQuick
Item { NumberAnimation on x { from: 0; to: 100; duration: 1000 } })");
    Draw();
    EXPECT_DOUBLE_EQ(mover->x(), 0) << "no wall time moves it";
    // Two quarter seconds are half of the 1000 ms, which puts x near 50. The full second after
    // them runs past the end, and x stays at 100.
    Step(0.25);
    Step(0.25);
    EXPECT_NEAR(mover->x(), 50, 1);
    Step(1.0);
    EXPECT_DOUBLE_EQ(mover->x(), 100);
}

/// Counts the window's own requests to draw again, which come only from a change in the scene; an expose from
/// the window system draws without one.
class RedrawRequests : public QObject {
public:
    int count = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::UpdateRequest) {
            ++count;
        }
        // Passes on the base class's answer, which is false, so the event still reaches the window
        // and counting does not stop it from drawing.
        return QObject::eventFilter(watched, event);
    }
};

TEST_F(WidgetTest, TheWindowDrawsOnlyWhenSomethingOnItChanged) {
    Make("Still", R"(import QtQuick
import theme
Item { anchors.fill: parent; Body { objectName: "line"; text: "Still" } })");
    RedrawRequests requests;
    window->Native().installEventFilter(&requests);
    // Frames drawn for an expose count here too, so this number is only checked for growth after a
    // change, while the redraw requests are compared exactly.
    int frames = 0;
    QObject::connect(&window->Native(), &QQuickWindow::frameSwapped, [&] { ++frames; });
    const auto frameSteps = [&] {
        for (int i = 0; i < 10; ++i) {
            Step();
            // The clock advances by itself in Step; this short real wait gives the window system
            // time to deliver events and the window time to draw.
            QTest::qWait(5);
        }
    };
    // The first round uses up the drawing that showing the item causes, so that the count after it
    // is a steady base.
    frameSteps();
    const int settled = requests.count;
    frameSteps();
    EXPECT_EQ(requests.count, settled) << "frames of the clock alone ask for no drawing";
    const int framesBefore = frames;
    qobject_cast<Label*>(GetScene().FindByName("line"))->SetText(QStringLiteral("Moved"));
    frameSteps();
    EXPECT_GT(requests.count, settled);
    EXPECT_GT(frames, framesBefore);
}

TEST_F(WidgetTest, AnchoredPositionsPointUpFromTheirAnchor) {
    const QSizeF parent(1080, 2000);
    struct Case {
        QPointF anchored;
        QPointF anchor;
        QPointF expected;
    };
    // The anchor is a share of the parent measured from the bottom left, and the result is
    // measured from the top left: y = (1 − anchor y) × height − anchored y. For {0, 100} at {0.5,
    // 0.5} that is 1000 − 100 = 900, and for {0, -50} at {1, 1} it is 0 + 50 = 50.
    const Case cases[] = {
        {{0, 0}, {0.5, 0.5}, {540, 1000}},
        {{0, 100}, {0.5, 0.5}, {540, 900}},
        {{10, 0}, {0, 0}, {10, 2000}},
        {{0, -50}, {1, 1}, {1080, 50}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Canvas::FromAnchored(c.anchored, parent, c.anchor), c.expected);
        EXPECT_EQ(Canvas::ToAnchored(c.expected, parent, c.anchor), c.anchored);
    }
}

} // namespace
} // namespace scene::testing
