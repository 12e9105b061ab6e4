#pragma once

#include "platform/scene/Widget.h"

#include <functional>

namespace scene {

/// A value the player drags between two ends.
class Slider : public Widget {
    Q_OBJECT
    Q_PROPERTY(double from READ From WRITE SetFrom NOTIFY rangeChanged)
    Q_PROPERTY(double to READ To WRITE SetTo NOTIFY rangeChanged)
    Q_PROPERTY(double value READ Value WRITE SetValue NOTIFY valueChanged)

public:
    explicit Slider(QQuickItem* parent = nullptr) : Widget(parent) {}

    double From() const { return _from; }
    double To() const { return _to; }
    void SetFrom(double from);
    void SetTo(double to);
    double Value() const { return _value; }
    /// Kept between the two ends.
    void SetValue(double value);

    /// Runs `handler` with the new value on every change, for as long as `listener` lives.
    void OnValueChanged(QObject* listener, std::function<void(double)> handler);

    /// What the theme calls while the player drags it.
    Q_INVOKABLE void moveTo(double value);

Q_SIGNALS:
    void rangeChanged();
    void valueChanged(double value);

private:
    double _from = 0;
    double _to = 1;
    double _value = 0;
};

} // namespace scene
