#pragma once

#include "platform/scene/Button.h"
#include "platform/scene/Component.h"

#include <QQuickItem>
#include <functional>

namespace story {

/// One star of the episode rating: an active and an inactive look, exactly one of them shown, and a button.
class StarRatingView : public scene::Component {
    Q_OBJECT
    Q_PROPERTY(QQuickItem* activeState MEMBER _activeState REQUIRED)
    Q_PROPERTY(QQuickItem* inactiveState MEMBER _inactiveState REQUIRED)
    Q_PROPERTY(scene::Button* button MEMBER _button REQUIRED)

public:
    using Component::Component;

    /// Every click of the star calls `onClick`.
    void OnClickHandler(std::function<void()> onClick);
    void ActivateStar();
    void DeactivateStar();
    void DestroyStar();
    void SetIndex(int index) { _starIndex = index; }
    int GetIndex() const { return _starIndex; }
    bool IsActive() const { return _activeState->isVisible(); }
    scene::Button& StarButton() const { return *_button; }

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    QQuickItem* _activeState = nullptr;
    QQuickItem* _inactiveState = nullptr;
    scene::Button* _button = nullptr;
    int _starIndex = 0;
};

} // namespace story
