#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Label.h"

namespace menus {

/// The pill of the tag row that tells the age the story is for.
class AgeTagView : public scene::Component {
    Q_OBJECT
    Q_PROPERTY(scene::Label* age MEMBER _age REQUIRED)

public:
    using Component::Component;

    scene::Label* Age() const { return _age; }

private:
    scene::Label* _age = nullptr;
};

} // namespace menus
