#include "ContentCheck.h"
#include "app/QmlTypes.h"

#include <QGuiApplication>
#include <cstring>
#include <gtest/gtest.h>

// Templates compile and pictures decode only inside a running Qt application with the game's types; the check shows
// no window, so it needs no display.
int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    app::RegisterQmlTypes();
    testing::InitGoogleTest(&argc, argv);
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "--content") == 0) {
            content::ContentCheck::SetFolderUnderTest(argv[i + 1]);
        }
    }
    return RUN_ALL_TESTS();
}
