#include "story/StoryQmlTypes.h"

#include "platform/scene/QmlTypes.h"
#include "story/StoryView.h"

namespace story {

void StoryQmlTypes::Register() {
    static bool registered = false;
    if (registered) {
        return;
    }
    registered = true;
    scene::QmlTypes::RegisterComponent<StoryView>("StoryView");
}

} // namespace story
