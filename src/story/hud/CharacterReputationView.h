#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Label.h"

namespace story {

/// One row of the reputation panel: a reputation entry's key and its value.
class CharacterReputationView : public scene::Component {
    Q_OBJECT
    Q_PROPERTY(scene::Label* key MEMBER _key REQUIRED)
    Q_PROPERTY(scene::Label* value MEMBER _value REQUIRED)

public:
    explicit CharacterReputationView(QObject* parent = nullptr) : scene::Component(parent) {}

    void ShowData(const QString& key, const QString& value);

private:
    scene::Label* _key = nullptr;
    scene::Label* _value = nullptr;
};

} // namespace story
