#pragma once

#include "platform/scene/Component.h"

#include <QQuickWindow>

namespace scene {

/// Holds the scene's camera: the window whose backdrop every screen is drawn over.
class CameraController : public Component {
    Q_OBJECT
    Q_PROPERTY(QQuickWindow* camera MEMBER _camera)

public:
    using Component::Component;

    QQuickWindow* Camera() const { return _camera; }

#ifdef CREATIVES_MODE
    /// For recording store creatives: an opaque green backdrop to key out.
    void SetGreenColor() {
        if (_camera) {
            _camera->setColor(QColor::fromRgbF(0, 1, 0, 1));
        }
    }
#endif

private:
    QQuickWindow* _camera = nullptr;
};

} // namespace scene
