/*
 * Switches a star between its lit and unlit items by always changing both together, and forwards
 * button clicks to a callback. Index and rating logic stay with the owner.
 */
#include "story/episode_end/StarRatingView.h"

namespace story {

void StarRatingView::OnCreated() {
    // A star starts unlit, whatever the template shows.
    _activeState->setVisible(false);
    _inactiveState->setVisible(true);
}

void StarRatingView::OnClickHandler(std::function<void()> onClick) {
    _button->OnClick(this, [onClick = std::move(onClick)] {
        // An empty callback is tolerated; calling an empty std::function would throw.
        if (onClick) {
            onClick();
        }
    });
}

void StarRatingView::ActivateStar() {
    _activeState->setVisible(true);
    _inactiveState->setVisible(false);
}

void StarRatingView::DeactivateStar() {
    if (_activeState->isVisible()) {
        _activeState->setVisible(false);
        _inactiveState->setVisible(true);
    }
}

void StarRatingView::DestroyStar() {
    Destroy();
}

void StarRatingView::OnDestroyed() {
    // The button may never have been assigned if the template failed to set it.
    if (_button != nullptr) {
        _button->RemoveClickHandlers();
    }
}

} // namespace story
