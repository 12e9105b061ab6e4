#pragma once

#include <QQuickItem>
#include <QSize>
#include <memory>

namespace skeleton {

/// A Qt Quick item that its renderer draws with OpenGL into a framebuffer of the device pixels it covers, which
/// the scene graph then shows, y up as OpenGL lays it out. It draws on the frame that its update() asked for and
/// asks for no other, where Qt's own framebuffer item asks for a further frame each time it draws: a figure that
/// moved every frame had the whole window drawn twice a frame. The window must use the OpenGL scene graph backend.
class FramebufferItem : public QQuickItem {
    Q_OBJECT

public:
    /// The scene graph's half: made, used and destroyed with the window's OpenGL context current.
    class Renderer {
    public:
        Renderer() = default;
        virtual ~Renderer() = default;
        Renderer(const Renderer&) = delete;
        Renderer& operator=(const Renderer&) = delete;

        /// Takes what the next drawing needs from the item, while the main thread waits.
        virtual void Synchronize(FramebufferItem& item) = 0;
        /// Draws into the framebuffer, which is bound, with the viewport covering its pixels.
        virtual void Render(QSize pixels) = 0;
    };

    explicit FramebufferItem(QQuickItem* parent = nullptr);

protected:
    virtual std::unique_ptr<Renderer> CreateRenderer() const = 0;
    QSGNode* updatePaintNode(QSGNode* node, UpdatePaintNodeData* data) override;
};

} // namespace skeleton
