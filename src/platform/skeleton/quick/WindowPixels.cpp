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
    // The scales above an item multiply into sizes a hair past a whole pixel (480.00001), which would make its
    // framebuffer a pixel larger and change size back and forth as the item moves.
    constexpr double Slack = 1e-3;
    const double pixels = WindowPixelsPerUnit(item);
    const auto whole = [](double size) { return std::max(1, static_cast<int>(std::ceil(size - Slack))); };
    return {whole(item.width() * pixels), whole(item.height() * pixels)};
}

} // namespace skeleton
