/*
 * Runs the actors' window tests with their QML types registered. Before them, a warm-up draws one
 * renderer in a grabbed frame, then binds a render device to the same window, asks whether it is
 * ready and releases it.
 */
#include "WindowTestMain.h"
#include "story/actors/ActorQmlTypes.h"
#include "story/actors/StageRenderDevice.h"
#include "story/actors/StageRenderer.h"

#include <QQuickWindow>

namespace {

/// The actors' shaders compile once in the warm-up window too.
void DrawAnActor(QQuickWindow& window) {
    auto* renderer = new story::StageRenderer(window.contentItem());
    renderer->setSize({32, 32});
    (void)window.grabWindow();
    story::StageRenderDevice device;
    device.SetWindow(&window);
    (void)device.IsReady();
    device.Release();
}

} // namespace

int main(int argc, char* argv[]) {
    return scene::testing::RunWindowTests(argc, argv,
                                          {.registerTypes = story::ActorQmlTypes::Register, .warmUp = DrawAnActor});
}
