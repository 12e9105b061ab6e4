#pragma once

#include "platform/scene/TextWidget.h"

#include <QPointer>
#include <functional>
#include <vector>

namespace scene {

/// A button that components listen to; the theme gives it its look, press and disabled states.
class Button : public TextWidget {
    Q_OBJECT
    Q_PROPERTY(bool interactable READ IsInteractable WRITE SetInteractable NOTIFY interactableChanged)

public:
    explicit Button(QQuickItem* parent = nullptr);

    /// Runs `handler` on every click for as long as `listener` lives.
    void OnClick(QObject* listener, std::function<void()> handler);
    void RemoveClickHandlers();

    bool IsInteractable() const { return _interactable; }
    void SetInteractable(bool interactable);

    /// What the theme calls when the player taps it; ignored while hidden or not interactable.
    Q_INVOKABLE void click();

Q_SIGNALS:
    void interactableChanged();
    void clicked();

private:
    bool _interactable = true;
    std::vector<QMetaObject::Connection> _handlers;
};

} // namespace scene
