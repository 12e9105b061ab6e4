#pragma once

#include <QPointer>
#include <QQuickItem>
#include <array>
#include <vector>

namespace scene {

class Scene;

/// Where a screen or window sits in the drawing order; each layer draws above the ones before it.
enum class Layer { Screens, Windows, Loading, Overlay };

/// The 1080-unit-wide surface that everything is laid out on, scaled to fill the window's width; its height follows
/// the window (1920 to 2400 units on phones).
///
/// Within a layer, what is placed later draws on top. A modal window dims everything behind it and takes all input
/// meant for what lies behind.
class Canvas final : public QQuickItem {
    Q_OBJECT

public:
    static constexpr qreal Width = 1080;

    explicit Canvas(Scene& scene, QQuickItem* parent = nullptr);

    /// Scales the canvas so that it exactly fills a window of this size.
    void FitTo(QSizeF windowSize);

    void Place(QQuickItem* object, Layer layer);
    void PlaceModal(QQuickItem* object, Layer layer);
    QQuickItem* LayerItem(Layer layer) const { return _layers[static_cast<size_t>(layer)]; }

    /// Turns a position with y pointing up, measured from an anchor point of the parent (0 to 1 on each axis, y
    /// up as well), into the parent's own coordinates, whose y points down.
    static QPointF FromAnchored(QPointF anchored, QSizeF parentSize, QPointF anchor = {0.5, 0.5});
    static QPointF ToAnchored(QPointF position, QSizeF parentSize, QPointF anchor = {0.5, 0.5});

private:
    void PlaceIn(QQuickItem* object, Layer layer);
    void UpdateScrim();
    QQuickItem* Scrim();

    Scene& _scene;
    std::array<QQuickItem*, 4> _layers{};
    std::vector<QPointer<QQuickItem>> _modals;
    QPointer<QQuickItem> _scrim;
};

} // namespace scene
