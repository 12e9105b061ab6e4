#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Picture.h"

namespace story {

/// The component of an actor's template: the picture that shows the actor's current appearance.
class ActorPicture : public scene::Component {
    Q_OBJECT
    Q_PROPERTY(scene::Picture* picture MEMBER _picture REQUIRED)

public:
    explicit ActorPicture(QObject* parent = nullptr) : scene::Component(parent) {}
    scene::Picture& Picture() const { return *_picture; }

private:
    scene::Picture* _picture = nullptr;
};

} // namespace story
