#pragma once

#include "platform/scene/Component.h"

namespace scene {

/// A look that a tab or tile shows when it is selected (or its skin applied); each kind turns the flag into its
/// own look.
class BaseSelectableUIElement : public Component {
    Q_OBJECT

public:
    using Component::Component;

    virtual void Select(bool select) = 0;
};

} // namespace scene
