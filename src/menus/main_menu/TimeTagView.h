#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Label.h"

namespace menus {

/// The pill of the tag row that tells how long the story takes.
class TimeTagView : public scene::Component {
    Q_OBJECT
    Q_PROPERTY(scene::Label* elapsedTime MEMBER _elapsedTime REQUIRED)

public:
    using Component::Component;

    scene::Label* ElapsedTime() const { return _elapsedTime; }

private:
    scene::Label* _elapsedTime = nullptr;
};

} // namespace menus
