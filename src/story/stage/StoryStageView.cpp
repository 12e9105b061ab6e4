#include "story/stage/StoryStageView.h"

namespace story {

void StoryStageView::tap() {
    if (_onTap) {
        _onTap();
    }
}

} // namespace story
