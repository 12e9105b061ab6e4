#pragma once

#include "story/actors/IActorRenderDevice.h"

#include <QPointer>
#include <memory>

class QQuickWindow;

namespace skeleton {
class GlRenderDevice;
}

namespace story {

/// The actors' render device in the program: OpenGL in the window's own context, which it makes current for each
/// call, so that an actor's command buffer runs at once on the script engine's update and the stage's renderers
/// show the textures in the same context. Until the window has its context (before its first frame) nothing can
/// run: `IsReady` is false, and textures and buffers asked for then are not made.
class StageRenderDevice final : public IActorRenderDevice {
public:
    StageRenderDevice();
    ~StageRenderDevice() override;

    void SetWindow(QQuickWindow* window);
    bool IsReady() override;

    skeleton::RenderTexture CreateRenderTexture(int width, int height) override;
    void DestroyRenderTexture(const skeleton::RenderTexture& texture) override;
    void Execute(const skeleton::CommandBuffer& buffer) override;
    skeleton::TextureId CreateImageTexture(const QImage& image) override;
    void DestroyImageTexture(skeleton::TextureId texture) override;

    /// Ends the OpenGL device while its context can still be made current.
    void Release();

private:
    class Scope;
    bool MakeCurrent();

    QPointer<QQuickWindow> _window;
    std::unique_ptr<skeleton::GlRenderDevice> _gl;
};

} // namespace story
