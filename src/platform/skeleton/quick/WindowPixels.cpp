#include "platform/skeleton/quick/WindowPixels.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <algorithm>
#include <cmath>

namespace skeleton {

double WindowPixelsPerUnit(const QQuickItem& item) {
    const QPointF origin = item.mapToScene({0, 0});
    const QPointF across = item.mapToScene({1, 0});
    const double scale = std::hypot(across.x() - origin.x(), across.y() - origin.y());
    const double ratio = item.window() != nullptr ? item.window()->effectiveDevicePixelRatio() : 1.0;
    return (scale > 0 ? scale : 1.0) * ratio;
}

QSize WindowPixelSize(const QQuickItem& item) {
    const double pixels = WindowPixelsPerUnit(item);
    return {std::max(1, static_cast<int>(std::ceil(item.width() * pixels))),
            std::max(1, static_cast<int>(std::ceil(item.height() * pixels)))};
}

} // namespace skeleton
