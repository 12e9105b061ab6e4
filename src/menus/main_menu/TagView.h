#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Label.h"

namespace menus {

/// A genre pill of the tag row.
class TagView : public scene::Component {
    Q_OBJECT
    Q_PROPERTY(scene::Label* tagTerm MEMBER _tagTerm REQUIRED)

public:
    using Component::Component;

    void SetTerm(const QString& term) { _tagTerm->SetTerm(term); }

private:
    scene::Label* _tagTerm = nullptr;
};

} // namespace menus
