#pragma once

#include "platform/scene/TextWidget.h"

namespace scene {

/// A text on screen; it shows plain text only, never markup.
class Label : public TextWidget {
    Q_OBJECT

public:
    explicit Label(QQuickItem* parent = nullptr) : TextWidget(parent) {}
};

} // namespace scene
