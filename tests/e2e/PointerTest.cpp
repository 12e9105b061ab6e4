/*
 * Checks that double taps sent through Pointer are judged by the main FrameClock and not by real
 * time. A MouseArea counts the double clicks while each case sets the game frames and the real
 * sleep between two taps separately. Step is both the frame that Pointer runs inside its gestures
 * and the one the test runs between them, so both move the clock that stamps the events.
 */
#include "Pointer.h"

#include "WindowTestMain.h"
#include "base/FrameClock.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStyleHints>
#include <QTest>
#include <QThread>
#include <gtest/gtest.h>
#include <memory>

namespace e2e {
namespace {

constexpr auto frameLength = std::chrono::milliseconds(50);

/// One area that counts the double clicks it gets, in a window played on a stepped clock.
class PointerTest : public testing::Test {
protected:
    void SetUp() override {
        // Far from the taps of the case before, on the clock that stamps them.
        base::FrameClock::Main().Advance(std::chrono::seconds(5));
        QQmlComponent component(&engine);
        component.setData("import QtQuick\nMouseArea { width: 200; height: 200; property int doubles: 0\n"
                          "onDoubleClicked: ++doubles }",
                          QUrl());
        // The cast gives null when the QML fails to load, and the assertion then prints the
        // component's errors. Setting the parent item below only places the area in the scene; the
        // unique_ptr keeps owning it.
        area.reset(qobject_cast<QQuickItem*>(component.create()));
        ASSERT_NE(area, nullptr) << component.errorString().toStdString();
        area->setParentItem(window.contentItem());
        window.resize(200, 200);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    void Step() {
        // The clock moves first, so whatever the event loop runs in this frame sees the new time.
        base::FrameClock::Main().Advance(frameLength);
        QCoreApplication::processEvents();
    }

    // Members are destroyed in reverse order, so the area goes before the engine that made it and
    // the window that shows it.
    QQuickWindow window;
    QQmlEngine engine;
    std::unique_ptr<QQuickItem> area;
    Pointer pointer{window, [this] { Step(); }};
};

TEST_F(PointerTest, TwoTapsMakeADoubleTapByTheGamesClockAloneHoweverLongTheMachineTakes) {
    const int interval = QGuiApplication::styleHints()->mouseDoubleClickInterval();
    // Dividing rounds down, and the extra frame takes the gap past the interval: 400 ms gives 9
    // frames, or 450 ms.
    const int framesPastInterval = interval / int(frameLength.count()) + 1;
    struct Case {
        const char* name;
        bool finger;
        int framesBetween;
        int realMillisecondsBetween;
        int doubles;
    };
    const Case cases[] = {
        {"mouse taps a frame apart, slow in real time", false, 1, interval + 100, 1},
        {"finger taps a frame apart, slow in real time", true, 1, interval + 100, 1},
        {"mouse taps past the interval, at once in real time", false, framesPastInterval, 0, 0},
        {"finger taps past the interval, at once in real time", true, framesPastInterval, 0, 0},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        area->setProperty("doubles", 0);
        const QPointF centre(100, 100);
        // A MouseArea gets a finger as mouse events that Qt Quick makes from the touch, so one
        // counter serves both kinds of tap.
        const auto tap = [&] { test.finger ? pointer.TouchTap(centre) : pointer.Tap(centre); };
        tap();
        QThread::msleep(test.realMillisecondsBetween);
        // Each tap already runs a frame after its press and another after its release, so the
        // second press comes framesBetween + 2 frames after the first: 150 ms for one frame
        // between.
        for (int frame = 0; frame < test.framesBetween; ++frame) {
            Step();
        }
        tap();
        EXPECT_EQ(area->property("doubles").toInt(), test.doubles);
        // The next case starts far from these taps.
        base::FrameClock::Main().Advance(std::chrono::seconds(5));
    }
}

} // namespace
} // namespace e2e

int main(int argc, char* argv[]) {
    return scene::testing::RunWindowTests(argc, argv);
}
