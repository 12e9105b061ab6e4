#pragma once

#include <QQuickItem>

namespace story {

/// Turns an item about its vertical middle line: 1 shows it as drawn, -1 mirrored, values in between squeeze it
/// through the turn.
class TurnTransform final : public QQuickTransform {
    Q_OBJECT

public:
    explicit TurnTransform(QQuickItem& item);

    double Turn() const { return _turn; }
    void SetTurn(double turn);

    void applyTo(QMatrix4x4* matrix) const override;

private:
    QQuickItem& _item;
    double _turn = 1;
};

} // namespace story
