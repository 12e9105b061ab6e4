#pragma once

#include <QQuickItem>

namespace scene {

class Scene;

/// Base of the typed widgets that components hold: a scene object that can be shown and hidden.
class Widget : public QQuickItem {
    Q_OBJECT

public:
    explicit Widget(QQuickItem* parent = nullptr);

    /// Shows or hides this object and everything below it; hidden objects take no input and their components stop.
    void SetActive(bool active) { setVisible(active); }
    bool IsActive() const { return isVisible(); }

protected:
    Scene* OwnerScene() const;
};

} // namespace scene
