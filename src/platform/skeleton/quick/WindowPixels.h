#pragma once

#include <QSize>

class QQuickItem;

namespace skeleton {

/// How many of its window's device pixels one unit of the item covers: its own scale and the scales of all that
/// holds it, times the window's pixel ratio. A render texture of the item's size times this is drawn one to one.
double WindowPixelsPerUnit(const QQuickItem& item);

/// The item's size in its window's device pixels, at least one pixel each way.
QSize WindowPixelSize(const QQuickItem& item);

} // namespace skeleton
