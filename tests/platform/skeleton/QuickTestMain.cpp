#include <QGuiApplication>
#include <QQuickWindow>
#include <gtest/gtest.h>

#if __has_include(<sanitizer/asan_interface.h>)
#include <sanitizer/asan_interface.h> // declares the hook below
#endif

// The display's client libraries (D-Bus, the OpenGL driver, unloaded before exit) keep allocations that the leak
// checker would report as ours; the skeleton code itself is leak-checked by the maths tests.
extern "C" const char* __asan_default_options() {
    return "detect_leaks=0";
}

// Qt Quick draws only inside a running application, and skeletons need the OpenGL scene graph.
int main(int argc, char* argv[]) {
    QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);
    // A window's asked-for frame comes at the next turn of the event loop rather than after a refresh interval,
    // so that the tests can count frames without waiting on the clock.
    qputenv("QT_QPA_UPDATE_IDLE_TIME", "0");
    QGuiApplication application(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
