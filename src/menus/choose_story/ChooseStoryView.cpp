/*
 * Ties the three story buttons to their handlers on start, passes the chosen id to the callback,
 * and removes the handlers again on destruction.
 */
#include "menus/choose_story/ChooseStoryView.h"

namespace menus {

ChooseStoryView::~ChooseStoryView() {
    for (scene::Button* button : {_story1Button, _story2Button, _story3Button}) {
        if (button != nullptr) {
            button->RemoveClickHandlers();
        }
    }
}

void ChooseStoryView::OnStarted() {
    _story1Button->OnClick(this, [this] { OnStory1Clicked(); });
    _story2Button->OnClick(this, [this] { OnStory2Clicked(); });
    _story3Button->OnClick(this, [this] { OnStory3Clicked(); });
}

void ChooseStoryView::Choose(const std::string& storyId) {
    // Before Init, or with an empty callback, a click does nothing.
    if (_onStoryChoose) {
        _onStoryChoose(storyId);
    }
}

} // namespace menus
