#pragma once

#include "platform/scene/Widget.h"

namespace menus {

/// The filled part of a progress track: the theme draws it as this fraction of its track's width.
class ProgressFill : public scene::Widget {
    Q_OBJECT
    Q_PROPERTY(qreal fraction READ Fraction NOTIFY fractionChanged)

public:
    explicit ProgressFill(QQuickItem* parent = nullptr) : Widget(parent) {}

    qreal Fraction() const { return _fraction; }
    /// Any value is kept as given; the theme clamps what it draws to the track.
    void SetFraction(qreal fraction) {
        if (_fraction == fraction) {
            return;
        }
        _fraction = fraction;
        Q_EMIT fractionChanged();
    }

Q_SIGNALS:
    void fractionChanged();

private:
    qreal _fraction = 0;
};

} // namespace menus
