#include "platform/scene/Button.h"

namespace scene {

Button::Button(QQuickItem* parent) : TextWidget(parent) {}

void Button::OnClick(QObject* listener, std::function<void()> handler) {
    _handlers.push_back(connect(this, &Button::clicked, listener, std::move(handler)));
}

void Button::RemoveClickHandlers() {
    for (const auto& handler : _handlers) {
        disconnect(handler);
    }
    _handlers.clear();
}

void Button::SetInteractable(bool interactable) {
    if (_interactable == interactable) {
        return;
    }
    _interactable = interactable;
    Q_EMIT interactableChanged();
}

void Button::click() {
    if (_interactable && isVisible() && isEnabled()) {
        Q_EMIT clicked();
    }
}

} // namespace scene
