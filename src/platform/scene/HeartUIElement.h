#pragma once

#include "platform/scene/Component.h"

#include <QColor>

namespace scene {

/// A small looping loading indicator: the pictures below its object fill one by one, stay full for two steps and
/// empty one by one, a step every `delay` seconds.
class HeartUIElement : public Component {
    Q_OBJECT
    Q_PROPERTY(QColor defaultColor MEMBER _defaultColor)
    Q_PROPERTY(QColor filledColor MEMBER _filledColor)
    Q_PROPERTY(double delay MEMBER _delay)

public:
    using Component::Component;

    int Counter() const { return _counter; }

protected:
    void OnEnabled() override;
    void OnFrame(Seconds deltaTime) override;
    void OnDisabled() override;

private:
    void Pass(bool first);

    QColor _defaultColor{Qt::gray};
    QColor _filledColor{Qt::white};
    double _delay = 0.25;
    int _counter = 0;
    bool _reverse = false;
    Seconds _sinceStep{0};
};

} // namespace scene
