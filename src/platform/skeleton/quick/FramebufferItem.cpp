#include "platform/skeleton/quick/FramebufferItem.h"

#include "platform/skeleton/quick/WindowPixels.h"

#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <QOpenGLFunctions>
#include <QQuickWindow>
#include <QSGSimpleTextureNode>
#include <QSGTexture>

namespace skeleton {

namespace {

/// Holds the renderer and its framebuffer, and draws when the item has changed, as the scene graph prepares the
/// frame that shows it.
class FramebufferNode final : public QSGSimpleTextureNode {
public:
    FramebufferNode(QQuickWindow& window, std::unique_ptr<FramebufferItem::Renderer> renderer)
        : _window(window), _renderer(std::move(renderer)) {
        setFlag(UsePreprocess);
        setOwnsTexture(false);
        setFiltering(QSGTexture::Linear);
        setTextureCoordinatesTransform(MirrorVertically);
    }

    ~FramebufferNode() override {
        _texture.reset();
        _framebuffer.reset();
        _renderer.reset();
    }

    FramebufferNode(const FramebufferNode&) = delete;
    FramebufferNode& operator=(const FramebufferNode&) = delete;

    FramebufferItem::Renderer& GetRenderer() { return *_renderer; }

    /// Takes the pixel size for the next drawing and marks it due.
    void Schedule(QSize pixels) {
        if (!_framebuffer || _framebuffer->size() != pixels) {
            auto framebuffer = std::make_unique<QOpenGLFramebufferObject>(pixels);
            std::unique_ptr<QSGTexture> texture(QNativeInterface::QSGOpenGLTexture::fromNative(
                framebuffer->texture(), &_window, pixels, QQuickWindow::TextureHasAlphaChannel));
            setTexture(texture.get()); // the node takes no empty texture: the old one goes once it shows the new
            _texture = std::move(texture);
            _framebuffer = std::move(framebuffer);
        }
        _due = true;
    }

    void preprocess() override {
        if (!_due || !_framebuffer) {
            return;
        }
        _due = false;
        _window.beginExternalCommands();
        _framebuffer->bind();
        QOpenGLContext::currentContext()->functions()->glViewport(0, 0, _framebuffer->width(), _framebuffer->height());
        _renderer->Render(_framebuffer->size());
        _framebuffer->bindDefault();
        _window.endExternalCommands();
        markDirty(DirtyMaterial);
    }

private:
    QQuickWindow& _window;
    std::unique_ptr<FramebufferItem::Renderer> _renderer;
    std::unique_ptr<QOpenGLFramebufferObject> _framebuffer;
    std::unique_ptr<QSGTexture> _texture;
    bool _due = false;
};

} // namespace

FramebufferItem::FramebufferItem(QQuickItem* parent) : QQuickItem(parent) {
    setFlag(ItemHasContents);
}

QSGNode* FramebufferItem::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    auto* node = static_cast<FramebufferNode*>(old);
    if (node == nullptr) {
        node = new FramebufferNode(*window(), CreateRenderer());
    }
    node->GetRenderer().Synchronize(*this);
    // As many pixels as the item covers in the window, however the items above it scale it.
    node->Schedule(WindowPixelSize(*this));
    node->setRect(0, 0, width(), height());
    return node;
}

} // namespace skeleton
