/*
 * Drives a pager, a scrolling list, a slider, a dropdown and a text field with simulated mouse,
 * touch and key input, then checks their state and what their listeners were told. Each control is
 * found by its object name and drawn before input is aimed at it, so that its position is settled.
 * After a gesture that may leave something moving, Settle runs frames until the surface can be
 * expected to rest.
 */
#include "QtPrinters.h"
#include "SceneFixture.h"
#include "platform/scene/Dropdown.h"
#include "platform/scene/InputField.h"
#include "platform/scene/PagedView.h"
#include "platform/scene/ScrollRectExtension.h"
#include "platform/scene/Slider.h"

#include <QTest>

namespace scene::testing {
namespace {

class ControlsTest : public SceneFixture {
protected:
    /// Presses at `from`, moves in small steps to `to` and lets go, as a finger would.
    void Drag(QPoint from, QPoint to) {
        QTest::mousePress(&window->Native(), Qt::LeftButton, {}, from);
        constexpr int steps = 12;
        // Small moves let the control see in which direction the drag sets out. Multiplying before
        // dividing makes the last move land on `to`: for a distance of 30, dividing first would
        // round 2.5 to 3 and end at 36.
        for (int i = 1; i <= steps; ++i) {
            QTest::mouseMove(&window->Native(), from + (to - from) * i / steps, 16);
        }
        QTest::mouseRelease(&window->Native(), Qt::LeftButton, {}, to, 16);
    }
    /// Lets a snapping or flicking surface come to rest on the frame clock.
    void Settle() {
        // The number of frames is fixed and nothing checks for rest, so a surface that needs more
        // than 90 frames would still be moving afterwards.
        for (int i = 0; i < 90; ++i) {
            Step();
        }
        Draw();
    }
};

// The first page holds 30 rows of 200 units, 6000 in all, so the list has plenty of room to
// scroll; the second page has nothing that scrolls.
constexpr auto Carousel = R"(
import QtQuick
import Matinee
import theme
Item {
    anchors.fill: parent
    Pager {
        objectName: "pager"
        anchors.fill: parent
        Scroller {
            objectName: "list"
            Column {
                Repeater {
                    model: 30
                    Body { width: 1080; height: 200; text: "Row " + index }
                }
            }
        }
        Item { Body { anchors.centerIn: parent; text: "Second page" } }
    }
}
)";

TEST_F(ControlsTest, ASidewaysDragInAVerticalListSwipesTheCarouselAndAnUpwardOneScrollsTheList) {
    Make("Carousel", Carousel);
    auto* pager = qobject_cast<PagedView*>(GetScene().FindByName("pager"));
    auto* list = qobject_cast<ScrollRectExtension*>(GetScene().FindByName("list"));
    ASSERT_NE(pager, nullptr);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(pager->Count(), 2);
    Draw();
    int pageChanges = 0;
    QObject listener;
    pager->OnPageChanged(&listener, [&](int) { ++pageChanges; });

    Drag({270, 600}, {270, 300});
    Settle();
    EXPECT_GT(list->ContentPosition().y(), 100) << "a mostly vertical drag scrolls the list";
    EXPECT_EQ(pager->CurrentIndex(), 0);

    // The position is kept so that the next drag, which also moves 30 pixels down, can be shown to
    // leave the list untouched.
    const double scrolled = list->ContentPosition().y();
    // Goes 390 pixels left and 30 down. The list is under the finger and sees the drag first, so
    // it has to pass it on to the pager around it.
    Drag({450, 500}, {60, 530});
    Settle();
    EXPECT_EQ(pager->CurrentIndex(), 1) << "a mostly sideways drag swipes the carousel";
    EXPECT_EQ(pageChanges, 1);
    EXPECT_DOUBLE_EQ(list->ContentPosition().y(), scrolled) << "and leaves the list where it was";
    EXPECT_FALSE(list->RoutesToParent()) << "the decision ends with the drag";
}

TEST_F(ControlsTest, AFingerSwipesTheCarouselSidewaysAndScrollsTheListUpward) {
    Make("TouchCarousel", Carousel);
    auto* pager = qobject_cast<PagedView*>(GetScene().FindByName("pager"));
    auto* list = qobject_cast<ScrollRectExtension*>(GetScene().FindByName("list"));
    Draw();
    static QPointingDevice* finger = QTest::createTouchDevice();
    const auto swipe = [&](QPoint from, QPoint to) {
        // A touch sequence sends its event when the temporary object is destroyed, at the end of
        // the statement, so each press, move and release goes out separately.
        QTest::touchEvent(&window->Native(), finger).press(0, from, &window->Native());
        constexpr int steps = 12;
        for (int i = 1; i <= steps; ++i) {
            // Touch moves take no delay of their own, unlike the mouse moves in Drag. Without this
            // wait they would arrive almost together, and the swipe would have no realistic speed.
            QTest::qWait(16);
            QTest::touchEvent(&window->Native(), finger).move(0, from + (to - from) * i / steps, &window->Native());
        }
        QTest::touchEvent(&window->Native(), finger).release(0, to, &window->Native());
        Settle();
    };
    swipe({270, 600}, {270, 300});
    EXPECT_GT(list->ContentPosition().y(), 100);
    EXPECT_EQ(pager->CurrentIndex(), 0);
    const double scrolled = list->ContentPosition().y();
    swipe({450, 500}, {60, 530});
    EXPECT_EQ(pager->CurrentIndex(), 1);
    EXPECT_DOUBLE_EQ(list->ContentPosition().y(), scrolled);
}

TEST_F(ControlsTest, TheFirstMovementOfADragDecidesWhereItGoes) {
    const struct {
        bool horizontal = false;
        bool vertical = false;
        QPointF movement;
        bool toParent = false;
    } cases[] = {
        {false, true, {30, 10}, true}, {false, true, {10, 30}, false}, {false, true, {20, 20}, false},
        {true, false, {10, 30}, true}, {true, false, {30, 10}, false}, {true, true, {30, 10}, false},
        {true, true, {10, 30}, false},
    };
    // A surface hands a drag to its parent when the movement runs mainly along the axis it does
    // not scroll. A vertical list gives away (30, 10) but keeps (10, 30) and the tie (20, 20); one
    // that scrolls both ways keeps either direction.
    for (const auto& c : cases) {
        EXPECT_EQ(ScrollRectExtension::GoesToParent(c.horizontal, c.vertical, c.movement), c.toParent)
            << c.horizontal << c.vertical << " " << c.movement.x() << "," << c.movement.y();
    }
}

TEST_F(ControlsTest, ASliderFollowsTheDragAndTellsItsListener) {
    Make("Volume", R"(import QtQuick
import theme
Item { anchors.fill: parent; ValueSlider { objectName: "volume"; anchors.centerIn: parent; from: 0; to: 10; value: 5 } })");
    auto* slider = qobject_cast<Slider*>(GetScene().FindByName("volume"));
    ASSERT_NE(slider, nullptr);
    QObject listener;
    // Starts outside the slider's range of 0 to 10, so that a listener that was never called
    // cannot pass for one that heard a value.
    double heard = -1;
    slider->OnValueChanged(&listener, [&](double value) { heard = value; });
    Draw();
    const QPoint centre = CentreOf(*slider);
    // The drag ends 400 pixels right of the centre, far enough that the value has to stop at its
    // upper end, 10.
    Drag(centre, centre + QPoint(400, 0));
    EXPECT_DOUBLE_EQ(slider->Value(), 10);
    EXPECT_DOUBLE_EQ(heard, 10);

    slider->SetValue(42);
    EXPECT_DOUBLE_EQ(slider->Value(), 10) << "a value stays between the ends";
    slider->SetInteractable(false);
    Draw();
    // This drag runs far to the left and would lower the value of a slider that still took input.
    Drag(centre + QPoint(120, 0), centre - QPoint(300, 0));
    EXPECT_DOUBLE_EQ(slider->Value(), 10);
}

TEST_F(ControlsTest, ADropdownOpensItsOptionsAtTheCanvasScaleAndTakesTheOneTapped) {
    Make("Languages", R"(import QtQuick
import theme
Item { anchors.fill: parent; Choice { objectName: "language"; anchors.centerIn: parent } })");
    auto* dropdown = qobject_cast<Dropdown*>(GetScene().FindByName("language"));
    ASSERT_NE(dropdown, nullptr);
    // The last option contains markup characters, which have to come back unchanged as plain text.
    // Setting the options also selects the first one.
    dropdown->SetOptions({"English", "Español", "<b>Deutsch</b>"});
    EXPECT_EQ(dropdown->Index(), 0);
    EXPECT_DOUBLE_EQ(dropdown->CanvasScale(), 0.5);
    QObject listener;
    int chosen = -1;
    dropdown->OnChosen(&listener, [&](int index) { chosen = index; });
    Draw();

    QTest::mouseClick(&window->Native(), Qt::LeftButton, {}, CentreOf(*dropdown));
    Settle();
    // The options open below the field, each a touch target high at the canvas's scale.
    const QPoint third =
        CentreOf(*dropdown) + QPointF(0, dropdown->height() * 0.5 * 0.5 + 12 * 0.5 + 120 * 2.5 * 0.5).toPoint();
    QTest::mouseClick(&window->Native(), Qt::LeftButton, {}, third);
    Settle();
    EXPECT_EQ(chosen, 2);
    EXPECT_EQ(dropdown->Index(), 2);
    EXPECT_EQ(dropdown->Options()[dropdown->Index()], "<b>Deutsch</b>");
}

TEST_F(ControlsTest, AnInputFieldTakesTypedTextUpToItsLimitAndReportsTheConfirmation) {
    Make("Name", R"(import QtQuick
import theme
Item { anchors.fill: parent; TextEntry { objectName: "name"; anchors.centerIn: parent; characterLimit: 8; placeholderTerm: "UI/Name" } })");
    auto* field = qobject_cast<InputField*>(GetScene().FindByName("name"));
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->Placeholder(), "UI/Name");
    QObject listener;
    QString edited;
    QString submitted;
    field->OnEdited(&listener, [&](const QString& text) { edited = text; });
    field->OnSubmitted(&listener, [&](const QString& text) { submitted = text; });
    Draw();

    // The click gives the field the keyboard focus, without which the typed keys would not reach
    // it.
    QTest::mouseClick(&window->Native(), Qt::LeftButton, {}, CentreOf(*field));
    for (const char typed : std::string("<i>Ana</i> Lee")) {
        QTest::keyClick(&window->Native(), typed);
    }
    // Fourteen characters were typed and the limit is 8, so the rest is dropped. The cut falls
    // inside the closing tag, which shows that tags count as ordinary characters.
    EXPECT_EQ(field->Text(), "<i>Ana</");
    EXPECT_EQ(edited, "<i>Ana</");
    QTest::keyClick(&window->Native(), Qt::Key_Return);
    EXPECT_EQ(submitted, "<i>Ana</");

    field->SetText("Bea");
    EXPECT_EQ(field->Text(), "Bea");
    // Until now the placeholder showed its bare term. Setting a translator has to change a field
    // that already exists, not only those made later.
    GetScene().SetTranslator([](const QString&, const QStringList&) { return QStringLiteral("Your name"); });
    EXPECT_EQ(field->Placeholder(), "Your name");
}

} // namespace
} // namespace scene::testing
