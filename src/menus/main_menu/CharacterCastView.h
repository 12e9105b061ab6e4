/*
 * Fills one cast card by handing a picture address and a name term to two child items that the
 * template binds.
 */
#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Label.h"
#include "platform/scene/Picture.h"

namespace menus {

/// A card of the story's cast: the character's portrait and name.
class CharacterCastView : public scene::Component {
    Q_OBJECT
    Q_PROPERTY(scene::Picture* characterPreview MEMBER _characterPreview REQUIRED)
    Q_PROPERTY(scene::Label* characterName MEMBER _characterName REQUIRED)

public:
    using Component::Component;

    // The name is a term, not finished text, and both children must be bound before the call.
    void Setup(const QUrl& sprite, const QString& nameTerm) {
        _characterPreview->SetSource(sprite);
        _characterName->SetTerm(nameTerm);
    }

private:
    scene::Picture* _characterPreview = nullptr;
    scene::Label* _characterName = nullptr;
};

} // namespace menus
