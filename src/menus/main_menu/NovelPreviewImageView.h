#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Picture.h"

namespace menus {

/// One page of the story carousel: the story's cover.
class NovelPreviewImageView : public scene::Component {
    Q_OBJECT
    Q_PROPERTY(scene::Picture* novelImage MEMBER _novelImage REQUIRED)

public:
    using Component::Component;

    /// The cover of a page that the carousel does not open on loads off the main thread.
    void SetImage(const QUrl& sprite, bool shownFirst) {
        _novelImage->SetAsynchronous(!shownFirst);
        _novelImage->SetSource(sprite);
    }

private:
    scene::Picture* _novelImage = nullptr;
};

} // namespace menus
