/*
 * Picks one of two colours by the flag and sets it on a picture that the QML must name.
 */
#pragma once

#include "platform/scene/BaseSelectableUIElement.h"
#include "platform/scene/Picture.h"

#include <QColor>

namespace scene {

/// Colours a picture one way while selected and another while not.
class ChangeColorSelectableUIElement : public BaseSelectableUIElement {
    Q_OBJECT
    Q_PROPERTY(QColor defaultColor MEMBER _defaultColor)
    Q_PROPERTY(QColor selectColor MEMBER _selectColor)
    Q_PROPERTY(scene::Picture* graphic MEMBER _graphic REQUIRED)

public:
    using BaseSelectableUIElement::BaseSelectableUIElement;

    void Select(bool select) override { _graphic->SetColor(select ? _selectColor : _defaultColor); }

private:
    // A new value does not recolour the picture by itself; it shows at the next Select.
    QColor _defaultColor{Qt::white};
    QColor _selectColor{Qt::white};
    Picture* _graphic = nullptr;
};

} // namespace scene
