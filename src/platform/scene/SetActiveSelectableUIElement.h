#pragma once

#include "platform/scene/BaseSelectableUIElement.h"

namespace scene {

/// Shows its object only while selected, or, with `isSelectable` false, only while not selected.
class SetActiveSelectableUIElement : public BaseSelectableUIElement {
    Q_OBJECT
    Q_PROPERTY(bool isSelectable MEMBER _isSelectable)

public:
    using BaseSelectableUIElement::BaseSelectableUIElement;

    void Select(bool select) override {
        if (Object() != nullptr) {
            Object()->setVisible(select == _isSelectable);
        }
    }

private:
    bool _isSelectable = true;
};

} // namespace scene
