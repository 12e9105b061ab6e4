#include "WindowTestMain.h"

#include "LeakChecks.h"
#include "platform/scene/QmlTypes.h"
#include "platform/scene/Window.h"

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <string_view>

namespace scene::testing {
namespace {

/// Draws one frame in a throw-away window, so that the graphics driver makes its once-per-process allocations
/// (which it never frees, from code it unloads at exit) where the leak check does not look.
void WarmUpGraphics(const WindowTestHooks& hooks) {
#ifdef MATINEE_LEAK_CHECKS
    __lsan_disable();
#endif
    {
        QQuickWindow warmUp;
        warmUp.resize(64, 64);
        QQmlEngine engine;
        QQmlComponent text(&engine);
        text.setData("import QtQuick\nText { text: \"Warm up\"; font.pixelSize: 30 }", QUrl());
        std::unique_ptr<QObject> shown(text.create());
        if (auto* item = qobject_cast<QQuickItem*>(shown.get())) {
            item->setParentItem(warmUp.contentItem());
        }
        warmUp.show();
        (void)QTest::qWaitForWindowExposed(&warmUp);
        (void)warmUp.grabWindow();
        if (hooks.warmUp) {
            hooks.warmUp(warmUp);
        }
    }
#ifdef MATINEE_LEAK_CHECKS
    __lsan_enable();
#endif
}

} // namespace

int RunWindowTests(int argc, char* argv[], const WindowTestHooks& hooks) {
    if (std::any_of(argv + 1, argv + argc,
                    [](const char* arg) { return std::string_view(arg).starts_with("--gtest_list_tests"); })) {
        // Listing the cases (as the test runner does first) needs no window, and without one no Qt thread can be
        // ending while the leak check at exit stops them.
        ::testing::InitGoogleTest(&argc, argv);
        return RUN_ALL_TESTS();
    }
    // The software renderer draws on the calling thread: fewer threads for the leak check to stop.
    qputenv("LP_NUM_THREADS", "0");
    Window::PrepareGraphics();
    QGuiApplication application(argc, argv);
    QmlTypes::Register();
    if (hooks.registerTypes) {
        hooks.registerTypes();
    }
    WarmUpGraphics(hooks);
    ::testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();
#ifdef MATINEE_LEAK_CHECKS
    // Checked now, while Qt's own threads sit idle: the check at exit can crash on threads that are ending.
    __lsan_do_leak_check();
#endif
    return result;
}

} // namespace scene::testing
