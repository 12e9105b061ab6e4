#pragma once

#include "platform/skeleton/Matrix4.h"

#include <QQuickItem>
#include <QSize>
#include <memory>

namespace skeleton {

/// A Qt Quick item that its renderer draws with OpenGL straight into the window, in its place among the other
/// items and within their clips, on the frames that its update() asks for. Drawn this way, a figure costs the
/// window no framebuffer of its own, no pass to clear one and none to copy it in. The window must use the OpenGL
/// scene graph backend.
class WindowDrawnItem : public QQuickItem {
    Q_OBJECT

public:
    /// Where and how the item is drawn this frame.
    struct Surface {
        /// From the item's own clip space (-1..1 each way, y up, the item's bottom left at -1, -1) to the window's.
        Matrix4 placement;
        /// The opacity of the items that hold it, its own included.
        float opacity = 1;
        /// How many of the window's device pixels the item covers.
        QSize pixels;
    };

    /// The scene graph's half: made, used and destroyed with the window's OpenGL context current.
    class Renderer {
    public:
        Renderer() = default;
        virtual ~Renderer() = default;
        Renderer(const Renderer&) = delete;
        Renderer& operator=(const Renderer&) = delete;

        /// Takes what the next drawing needs from the item, while the main thread waits.
        virtual void Synchronize(WindowDrawnItem& item) = 0;
        /// Draws over what the window shows below the item, into the framebuffer that is bound, over the viewport
        /// and within the scissor and stencil set then. It clears nothing there.
        virtual void Render(const Surface& surface) = 0;
    };

    explicit WindowDrawnItem(QQuickItem* parent = nullptr);

protected:
    virtual std::unique_ptr<Renderer> CreateRenderer() const = 0;
    QSGNode* updatePaintNode(QSGNode* node, UpdatePaintNodeData* data) override;
};

} // namespace skeleton
