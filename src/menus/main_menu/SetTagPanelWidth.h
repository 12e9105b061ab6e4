#pragma once

#include "platform/scene/Component.h"

#include <QPointer>

namespace menus {

/// Makes a pill's background as wide as its text plus a margin.
class SetTagPanelWidth : public scene::Component {
    Q_OBJECT
    Q_PROPERTY(QQuickItem* backgroundImage MEMBER _backgroundImage REQUIRED)
    Q_PROPERTY(QQuickItem* tagText MEMBER _tagText REQUIRED)
    Q_PROPERTY(qreal offset MEMBER _offset)

public:
    using Component::Component;

    void ChangeWidth();

private:
    QPointer<QQuickItem> _backgroundImage;
    QPointer<QQuickItem> _tagText;
    qreal _offset = 30;
    qreal _textWidth = 0;
};

} // namespace menus
