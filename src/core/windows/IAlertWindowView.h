#pragma once

#include <QQuickItem>
#include <QString>
#include <functional>

namespace core {

/// A window that asks a yes-or-no question; yes runs the caller's action, and either answer closes it.
class IAlertWindowView {
public:
    virtual ~IAlertWindowView() = default;

    virtual QQuickItem* SceneObject() const = 0;
    /// Both texts are localisation terms.
    virtual void Init(std::function<void()> onConfirmed, const QString& alertTextKey,
                      const QString& questionTextKey) = 0;
};

} // namespace core
