#pragma once

#include <QObject>
#include <QPointF>
#include <QSizeF>

namespace story {

/// The drawing area of a Spine actor's template: its size in world units and the shift of its centre from the
/// template's position. The actor's texture covers exactly this area. Left unset, it is the skeleton file's own.
class RenderCanvas : public QObject {
    Q_OBJECT
    Q_PROPERTY(QSizeF size MEMBER _size NOTIFY changed)
    Q_PROPERTY(QPointF offset MEMBER _offset NOTIFY changed)

public:
    using QObject::QObject;

    QSizeF Size() const { return _size; }
    QPointF Offset() const { return _offset; }
    void SetSize(QSizeF size);
    void SetOffset(QPointF offset);
    bool IsUnset() const { return _size.width() <= 0 || _size.height() <= 0; }

Q_SIGNALS:
    void changed();

private:
    QSizeF _size{0, 0};
    QPointF _offset;
};

} // namespace story
