#include "platform/skeleton/quick/WindowDrawnItem.h"

#include "platform/skeleton/quick/WindowPixels.h"

#include <QMatrix4x4>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QSGNode>
#include <QSGRenderNode>
#include <QSGSimpleRectNode>
#include <algorithm>

namespace skeleton {

namespace {

Matrix4 FromQt(const QMatrix4x4& matrix) {
    Matrix4 result;
    std::copy(matrix.constData(), matrix.constData() + 16, result.m.begin()); // both column-major
    return result;
}

/// What the nodes above a node do to it, up to the root that is being drawn (the window's, or a layer's).
struct Held {
    QMatrix4x4 matrix;
    float opacity = 1;
};

// Qt 6.4 hands a render node a matrix and opacity that it has already let go of by the time the node draws, so
// they are gathered here from the nodes above.
Held HeldBy(const QSGNode& node) {
    Held held;
    for (const QSGNode* above = node.parent(); above != nullptr && above->type() != QSGNode::RootNodeType;
         above = above->parent()) {
        if (above->type() == QSGNode::TransformNodeType) {
            held.matrix = static_cast<const QSGTransformNode*>(above)->matrix() * held.matrix;
        } else if (above->type() == QSGNode::OpacityNodeType) {
            held.opacity *= static_cast<float>(static_cast<const QSGOpacityNode*>(above)->opacity());
        }
    }
    return held;
}

/// Holds the renderer and calls it where the scene graph draws the item.
class WindowDrawnNode final : public QSGRenderNode {
public:
    explicit WindowDrawnNode(std::unique_ptr<WindowDrawnItem::Renderer> renderer) : _renderer(std::move(renderer)) {}

    WindowDrawnItem::Renderer& GetRenderer() { return *_renderer; }

    void SetArea(QSizeF size, QSize pixels) {
        _size = size;
        _pixels = pixels;
    }

    void render(const RenderState* state) override {
        if (_size.isEmpty()) {
            return;
        }
        // The item's own clip space to its rectangle, y down as items lay out, then on to the window's.
        QMatrix4x4 ownSpace;
        ownSpace.translate(static_cast<float>(_size.width() / 2), static_cast<float>(_size.height() / 2));
        ownSpace.scale(static_cast<float>(_size.width() / 2), static_cast<float>(-_size.height() / 2));
        const Held held = HeldBy(*this);
        // The projection gives z 0 the item's depth among the others, which the depth test below keeps to.
        const QMatrix4x4 placement = *state->projectionMatrix() * held.matrix * ownSpace;

        QOpenGLFunctions& gl = *QOpenGLContext::currentContext()->functions();
        // The scene graph works out its clips; keeping to them is left to whoever draws.
        if (state->scissorEnabled()) {
            const QRect box = state->scissorRect();
            gl.glEnable(GL_SCISSOR_TEST);
            gl.glScissor(box.x(), box.y(), box.width(), box.height());
        } else {
            gl.glDisable(GL_SCISSOR_TEST);
        }
        // Opaque items in front of this one were drawn already, and cover it; nothing it draws hides anything.
        gl.glEnable(GL_DEPTH_TEST);
        gl.glDepthFunc(GL_LESS);
        gl.glDepthMask(GL_FALSE);
        if (state->stencilEnabled()) {
            gl.glEnable(GL_STENCIL_TEST);
            gl.glStencilFunc(GL_EQUAL, state->stencilValue(), 0xff);
            gl.glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
        } else {
            gl.glDisable(GL_STENCIL_TEST);
        }
        _renderer->Render({FromQt(placement), held.opacity, _pixels});
    }

    StateFlags changedStates() const override {
        return DepthState | StencilState | ScissorState | ColorState | BlendState | CullState | ViewportState |
               RenderTargetState;
    }

    // Depth aware, so that the scene graph keeps its depth buffer for the rest of the window: without it, a
    // window with a figure would draw every other item in drawing states of its own, made anew.
    RenderingFlags flags() const override { return BoundedRectRendering | DepthAwareRendering; }

    QRectF rect() const override { return {0, 0, _size.width(), _size.height()}; }

private:
    std::unique_ptr<WindowDrawnItem::Renderer> _renderer;
    QSizeF _size;
    QSize _pixels;
};

} // namespace

WindowDrawnItem::WindowDrawnItem(QQuickItem* parent) : QQuickItem(parent) {
    setFlag(ItemHasContents);
}

QSGNode* WindowDrawnItem::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    QSGNode* holder = old;
    if (holder == nullptr) {
        // Qt 6.4 sets a pass's viewport as it draws the pass's first batch, and a render node is none: drawn first,
        // it would find the viewport of whatever was drawn before. An empty rectangle drawn just before it is one.
        holder = new QSGNode();
        holder->appendChildNode(new QSGSimpleRectNode(QRectF(0, 0, 1, 1), Qt::transparent));
        holder->appendChildNode(new WindowDrawnNode(CreateRenderer()));
    }
    auto* node = static_cast<WindowDrawnNode*>(holder->lastChild());
    node->GetRenderer().Synchronize(*this);
    node->SetArea(size(), WindowPixelSize(*this));
    return holder;
}

} // namespace skeleton
