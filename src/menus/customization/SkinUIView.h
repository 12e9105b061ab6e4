#pragma once

#include "platform/scene/Component.h"

namespace menus {

class SkinUIPanel;

/// A hook that a template binds to the screen's show to build the panel.
class SkinUIView : public scene::Component {
    Q_OBJECT
    Q_PROPERTY(menus::SkinUIPanel* skinUIPanel MEMBER _skinUIPanel REQUIRED)

public:
    using Component::Component;

    Q_INVOKABLE void OnShow();

private:
    SkinUIPanel* _skinUIPanel = nullptr;
};

} // namespace menus
