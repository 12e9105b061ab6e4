#include <QGuiApplication>
#include <gtest/gtest.h>

// Templates compile and pictures decode only inside a running Qt application.
int main(int argc, char* argv[]) {
    QGuiApplication application(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
