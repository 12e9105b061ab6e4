/*
 * Holds a drawing area's size and offset; both setters emit changed even for an equal value.
 */
#include "story/actors/RenderCanvas.h"

namespace story {

void RenderCanvas::SetSize(QSizeF size) {
    _size = size;
    Q_EMIT changed();
}

void RenderCanvas::SetOffset(QPointF offset) {
    _offset = offset;
    Q_EMIT changed();
}

} // namespace story
