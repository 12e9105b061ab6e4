/*
 * Stacks the layers on a surface of fixed width and keeps one scrim directly behind the front-most
 * visible modal. Fitting turns the window's size into a scale and a height in canvas units.
 * Placing an object moves it under its layer's item, and the scrim's place is worked out afresh
 * after that and whenever a modal is shown, hidden or destroyed.
 */
#include "platform/scene/Canvas.h"

#include "platform/scene/Scene.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQuickWindow>

namespace scene {

Canvas::Canvas(Scene& scene, QQuickItem* parent) : QQuickItem(parent), _scene(scene) {
    setObjectName(QStringLiteral("Canvas"));
    // Scaling from the top left keeps the canvas in the window's corner; the default origin, the
    // centre, would shift it.
    setTransformOrigin(QQuickItem::TopLeft);
    setWidth(Width);
    for (size_t i = 0; i < _layers.size(); ++i) {
        auto* layer = new QQuickItem(this);
        layer->setZ(static_cast<qreal>(i));
        _layers[i] = layer;
    }
}

void Canvas::FitTo(QSizeF windowSize) {
    // An empty size would give a scale of zero, by which the height is divided below.
    if (windowSize.width() <= 0 || windowSize.height() <= 0) {
        return;
    }
    // A window of 540 by 960 gives a scale of 0.5 and a height of 1920 units.
    const qreal scale = windowSize.width() / Width;
    setScale(scale);
    // Pictures ask the theme for the device pixels they cover, so that none decodes larger than it is drawn.
    const qreal ratio = window() != nullptr ? window()->effectiveDevicePixelRatio() : 1.0;
    _scene.Engine().rootContext()->setContextProperty(QStringLiteral("canvasPixelsPerUnit"), scale * ratio);
    setHeight(windowSize.height() / scale);
    for (QQuickItem* layer : _layers) {
        layer->setSize(size());
    }
}

void Canvas::Place(QQuickItem* object, Layer layer) {
    PlaceIn(object, layer);
    UpdateScrim();
}

void Canvas::PlaceModal(QQuickItem* object, Layer layer) {
    PlaceIn(object, layer);
    _modals.emplace_back(object);
    connect(object, &QQuickItem::visibleChanged, this, &Canvas::UpdateScrim);
    // Queued, so that the scrim is placed after the destruction has finished and not in the middle
    // of it.
    connect(object, &QObject::destroyed, this, &Canvas::UpdateScrim, Qt::QueuedConnection);
    UpdateScrim();
}

void Canvas::PlaceIn(QQuickItem* object, Layer layer) {
    Scene::MoveUnder(object, LayerItem(layer));
}

QQuickItem* Canvas::Scrim() {
    if (_scrim != nullptr) {
        return _scrim;
    }
    const QUrl file = QUrl::fromLocalFile(_scene.ContentRoot() + QStringLiteral("/theme/Scrim.qml"));
    const auto scrimTemplate = _scene.LoadTemplate(file);
    // The layer given here is only a first parent; UpdateScrim moves the scrim to the modal's
    // layer right away.
    _scrim = _scene.Instantiate(*scrimTemplate, LayerItem(Layer::Screens));
    _scrim->setVisible(false);
    return _scrim;
}

void Canvas::UpdateScrim() {
    // Destroyed modals have become null pointers by now.
    std::erase_if(_modals, [](const QPointer<QQuickItem>& modal) { return modal == nullptr; });
    // The front-most visible modal window: highest layer first, then the last placed in it.
    QQuickItem* front = nullptr;
    for (auto layer = _layers.rbegin(); layer != _layers.rend() && front == nullptr; ++layer) {
        const auto children = (*layer)->childItems();
        for (auto child = children.rbegin(); child != children.rend(); ++child) {
            const bool isModal = std::any_of(_modals.begin(), _modals.end(),
                                             [&](const QPointer<QQuickItem>& modal) { return modal == *child; });
            if (isModal && (*child)->isVisible()) {
                front = *child;
                break;
            }
        }
    }
    if (front == nullptr) {
        if (_scrim != nullptr) {
            _scrim->setVisible(false);
        }
        return;
    }
    QQuickItem* scrim = Scrim();
    // The move comes first because stackBefore works only between items of the same parent.
    Scene::MoveUnder(scrim, front->parentItem());
    scrim->stackBefore(front);
    scrim->setVisible(true);
}

// In a parent of 1080 by 1920 with the centre as anchor, (100, 200) becomes (540 + 100, 960 - 200)
// = (640, 760).
QPointF Canvas::FromAnchored(QPointF anchored, QSizeF parentSize, QPointF anchor) {
    return {anchor.x() * parentSize.width() + anchored.x(), (1.0 - anchor.y()) * parentSize.height() - anchored.y()};
}

// The inverse of FromAnchored: (640, 760) in the same parent gives (100, 200) again.
QPointF Canvas::ToAnchored(QPointF position, QSizeF parentSize, QPointF anchor) {
    return {position.x() - anchor.x() * parentSize.width(), (1.0 - anchor.y()) * parentSize.height() - position.y()};
}

} // namespace scene
