/*
 * Remembers the connection of each handler it adds, so that they can be removed together while
 * other listeners of the signal stay connected.
 */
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

void Button::click() {
    if (isVisible() && IsInteractable()) {
        Q_EMIT clicked();
    }
}

} // namespace scene
