#include "story/actors/StageRenderDevice.h"

#include <QImage>
#include <QQuickWindow>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace story {
namespace {

// Leaving the program in a story takes the window and its context down before the stage: the device then has no
// context to delete its objects in, and must still let go of everything it holds (the leak check at exit tells).
TEST(StageRenderDeviceTest, ADeviceThatOutlivesItsWindowStillGoesWhole) {
    StageRenderDevice device;
    {
        auto window = std::make_unique<QQuickWindow>();
        window->resize(32, 32);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        (void)window->grabWindow();
        device.SetWindow(window.get());
        ASSERT_TRUE(device.IsReady());
        QImage picture(4, 4, QImage::Format_RGBA8888);
        picture.fill(Qt::red);
        EXPECT_NE(device.CreateImageTexture(picture), 0u);
        EXPECT_NE(device.CreateRenderTexture(8, 8).id, 0u);
    }
    EXPECT_FALSE(device.IsReady()) << "no window, no context";
    device.Release();
    EXPECT_FALSE(device.IsReady());
}

} // namespace
} // namespace story
