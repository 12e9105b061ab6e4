#pragma once

#include "platform/scene/TextWidget.h"

#include <QPointer>
#include <functional>
#include <vector>

namespace scene {

/// A button that components listen to; the theme gives it its look, press and disabled states.
class Button : public TextWidget {
    Q_OBJECT

public:
    explicit Button(QQuickItem* parent = nullptr);

    /// Runs `handler` on every click for as long as `listener` lives.
    void OnClick(QObject* listener, std::function<void()> handler);
    void RemoveClickHandlers();

    /// What the theme calls when the player taps it; ignored while hidden or not interactable.
    Q_INVOKABLE void click();

Q_SIGNALS:
    void clicked();

private:
    std::vector<QMetaObject::Connection> _handlers;
};

} // namespace scene
