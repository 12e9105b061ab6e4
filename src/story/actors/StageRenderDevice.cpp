/*
 * Runs the skeleton drawing in the OpenGL context of a Qt Quick window. The operations first go
 * through MakeCurrent, which finds the window's context, makes it current and creates the GL
 * device on the first success. Without a context, creating a texture yields id 0 and drawing is
 * skipped. Work on render targets runs inside a Scope, which puts the scene graph's bindings back.
 */
#include "story/actors/StageRenderDevice.h"

#include "platform/skeleton/quick/GlRenderDevice.h"

#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QQuickWindow>
#include <QSGRendererInterface>

namespace story {

namespace {

// Null also when the scene graph has no OpenGL context to give, which callers take as not ready.
QOpenGLContext* ContextOf(QQuickWindow* window) {
    if (window == nullptr || window->rendererInterface() == nullptr) {
        return nullptr;
    }
    return static_cast<QOpenGLContext*>(
        window->rendererInterface()->getResource(window, QSGRendererInterface::OpenGLContextResource));
}

} // namespace

/// Keeps the framebuffer and viewport that the scene graph had bound, so its next frame finds them as it left them.
class StageRenderDevice::Scope {
public:
    explicit Scope(QOpenGLFunctions& gl) : _gl(gl) {
        _gl.glGetIntegerv(GL_FRAMEBUFFER_BINDING, &_framebuffer);
        _gl.glGetIntegerv(GL_VIEWPORT, _viewport);
    }
    ~Scope() {
        _gl.glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(_framebuffer));
        _gl.glViewport(_viewport[0], _viewport[1], _viewport[2], _viewport[3]);
    }
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

private:
    QOpenGLFunctions& _gl;
    GLint _framebuffer = 0;
    GLint _viewport[4] = {};
};

StageRenderDevice::StageRenderDevice() = default;

StageRenderDevice::~StageRenderDevice() {
    Release();
}

void StageRenderDevice::SetWindow(QQuickWindow* window) {
    _window = window;
}

bool StageRenderDevice::MakeCurrent() {
    QOpenGLContext* context = ContextOf(_window);
    if (context == nullptr) {
        return false;
    }
    // A context that is already current is not made current again, which spares the switch on
    // repeated calls.
    if (QOpenGLContext::currentContext() != context && !context->makeCurrent(_window)) {
        return false;
    }
    // Made only here, so whenever the device exists a context has been current at least once.
    if (!_gl) {
        _gl = std::make_unique<skeleton::GlRenderDevice>();
    }
    return true;
}

bool StageRenderDevice::IsReady() {
    return MakeCurrent();
}

void StageRenderDevice::Release() {
    // GL objects can be deleted only while their context is current, so it is made current before
    // the device is reset.
    if (_gl && !MakeCurrent()) {
        _gl->ForgetObjects(); // a context that is gone took its objects with it
    }
    _gl.reset();
}

skeleton::RenderTexture StageRenderDevice::CreateRenderTexture(int width, int height) {
    if (!MakeCurrent()) {
        // Id 0 marks a texture that was never created; DestroyRenderTexture skips it.
        return {0, width, height};
    }
    Scope scope(*QOpenGLContext::currentContext()->functions());
    return _gl->CreateRenderTexture(width, height);
}

void StageRenderDevice::DestroyRenderTexture(const skeleton::RenderTexture& texture) {
    if (texture.id != 0 && MakeCurrent()) {
        Scope scope(*QOpenGLContext::currentContext()->functions());
        _gl->DestroyRenderTexture(texture);
    }
}

void StageRenderDevice::Execute(const skeleton::CommandBuffer& buffer) {
    if (!MakeCurrent()) {
        return;
    }
    Scope scope(*QOpenGLContext::currentContext()->functions());
    _gl->Execute(buffer);
}

skeleton::TextureId StageRenderDevice::CreateImageTexture(const QImage& image) {
    if (!MakeCurrent()) {
        return 0;
    }
    return _gl->CreateImageTexture(image);
}

void StageRenderDevice::DestroyImageTexture(skeleton::TextureId texture) {
    // The id is tested first, so a picture that was never made does not touch the context.
    if (texture != 0 && MakeCurrent()) {
        _gl->DestroyImageTexture(texture);
    }
}

} // namespace story
