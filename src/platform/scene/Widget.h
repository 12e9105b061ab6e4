#pragma once

#include <QQuickItem>

namespace scene {

class Scene;

/// Base of the typed widgets that components hold: a scene object that can be shown, hidden and made inert.
class Widget : public QQuickItem {
    Q_OBJECT
    /// Whether it takes input; a widget that does not shows its disabled look, and so does all it holds.
    Q_PROPERTY(bool interactable READ IsInteractable WRITE SetInteractable NOTIFY enabledChanged)

public:
    explicit Widget(QQuickItem* parent = nullptr);

    /// Shows or hides this object and everything below it; hidden objects take no input and their components stop.
    void SetActive(bool active) { setVisible(active); }
    bool IsActive() const { return isVisible(); }
    void SetInteractable(bool interactable) { setEnabled(interactable); }
    bool IsInteractable() const { return isEnabled(); }

protected:
    Scene* OwnerScene() const;
};

} // namespace scene
