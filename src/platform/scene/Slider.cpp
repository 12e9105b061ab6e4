/*
 * Keeps a value between two ends; range changes and drags both go through SetValue, which clamps
 * it.
 */
#include "platform/scene/Slider.h"

#include <algorithm>

namespace scene {

void Slider::SetFrom(double from) {
    _from = from;
    Q_EMIT rangeChanged();
    SetValue(_value);
}

void Slider::SetTo(double to) {
    _to = to;
    Q_EMIT rangeChanged();
    SetValue(_value);
}

void Slider::SetValue(double value) {
    // std::clamp needs the lower bound first, so a slider from 10 to 0 still clamps to 0..10.
    const double kept = std::clamp(value, std::min(_from, _to), std::max(_from, _to));
    if (kept == _value) {
        return;
    }
    _value = kept;
    Q_EMIT valueChanged(_value);
}

void Slider::OnValueChanged(QObject* listener, std::function<void(double)> handler) {
    connect(this, &Slider::valueChanged, listener, std::move(handler));
}

void Slider::moveTo(double value) {
    if (IsInteractable() && isVisible()) {
        SetValue(value);
    }
}

} // namespace scene
