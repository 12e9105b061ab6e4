#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Label.h"
#include "platform/scene/Picture.h"

#include <QString>
#include <QUrl>
#include <optional>

namespace story {

/// One row of the key-decision list: the decision's picture and its localised description.
class DecisionView : public scene::Component {
    Q_OBJECT
    Q_PROPERTY(scene::Label* description MEMBER _description REQUIRED)
    Q_PROPERTY(scene::Picture* icon MEMBER _icon REQUIRED)

public:
    using Component::Component;

    /// Without an icon the row shows no picture.
    void Init(std::optional<QUrl> icon, const QString& term);

    const scene::Label& Description() const { return *_description; }
    const scene::Picture& Icon() const { return *_icon; }

private:
    scene::Label* _description = nullptr;
    scene::Picture* _icon = nullptr;
};

} // namespace story
