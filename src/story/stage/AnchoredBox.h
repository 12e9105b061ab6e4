#pragma once

#include <QQuickItem>

namespace story {

/// A box placed the way the in-story layout writes positions: `anchoredY` points up from the vertical centre of
/// the parent to the box's pivot, and `pivotY` says where the pivot sits on the box (0 its bottom edge, 1 its top
/// edge). The box keeps its place when it or its parent changes height; x is left to the template.
class AnchoredBox : public QQuickItem {
    Q_OBJECT
    Q_PROPERTY(double anchoredY READ AnchoredY WRITE SetAnchoredY NOTIFY anchoredYChanged)
    Q_PROPERTY(double pivotY READ PivotY WRITE SetPivotY NOTIFY pivotYChanged)

public:
    explicit AnchoredBox(QQuickItem* parent = nullptr);

    double AnchoredY() const { return _anchoredY; }
    void SetAnchoredY(double anchoredY);
    double PivotY() const { return _pivotY; }
    void SetPivotY(double pivotY);

Q_SIGNALS:
    void anchoredYChanged();
    void pivotYChanged();

protected:
    void itemChange(ItemChange change, const ItemChangeData& value) override;

private:
    void Place();

    double _anchoredY = 0;
    double _pivotY = 0.5;
    QMetaObject::Connection _parentWatch;
};

} // namespace story
