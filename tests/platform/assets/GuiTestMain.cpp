#include <QGuiApplication>
#include <gtest/gtest.h>

// Templates compile and pictures decode only inside a running Qt application; these tests show no window, so they
// need no display either.
int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
