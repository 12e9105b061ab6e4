#pragma once

#include "platform/scene/Widget.h"

namespace scene {

/// A part of the screen that fades and blocks input as one.
class Group : public Widget {
    Q_OBJECT

public:
    explicit Group(QQuickItem* parent = nullptr) : Widget(parent) {}

    /// The opacity of the group and all it holds, clamped to 0 to 1.
    void SetAlpha(double alpha);
    double Alpha() const { return opacity(); }
};

} // namespace scene
