#include "platform/scene/QmlTypes.h"
#include "platform/scene/Window.h"
#include "story/actors/ActorQmlTypes.h"
#include "story/actors/StageRenderDevice.h"
#include "story/actors/StageRenderer.h"

#include <QGuiApplication>
#include <QQuickWindow>
#include <QTest>
#include <gtest/gtest.h>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#include <sanitizer/lsan_interface.h>
#define MATINEE_LEAK_CHECKS 1
#endif
#endif

// Leaks inside the system graphics, font and bus libraries are theirs, not ours.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus\nleak:libfontconfig\nleak:libGLX\nleak:libEGL\nleak:libLLVM\nleak:libxcb\nleak:libX11\n";
}

namespace {

/// One frame in a throw-away window, with the actors' shaders compiled, so that the graphics driver's
/// once-per-process allocations happen where the leak check does not look.
void WarmUpGraphics() {
#ifdef MATINEE_LEAK_CHECKS
    __lsan_disable();
#endif
    {
        QQuickWindow warmUp;
        warmUp.resize(64, 64);
        auto* renderer = new story::StageRenderer(warmUp.contentItem());
        renderer->setSize({32, 32});
        warmUp.show();
        (void)QTest::qWaitForWindowExposed(&warmUp);
        (void)warmUp.grabWindow();
        story::StageRenderDevice device;
        device.SetWindow(&warmUp);
        (void)device.IsReady();
        device.Release();
    }
#ifdef MATINEE_LEAK_CHECKS
    __lsan_enable();
#endif
}

} // namespace

int main(int argc, char* argv[]) {
    scene::Window::PrepareGraphics();
    QGuiApplication application(argc, argv);
    scene::QmlTypes::Register();
    story::ActorQmlTypes::Register();
    WarmUpGraphics();
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
