#include "story/StoryQmlTypes.h"

#include "platform/scene/QmlTypes.h"
#include "story/StoryView.h"
#include "story/episode_end/EpisodeEndTypes.h"
#include "story/hud/HudTypes.h"

namespace story {

void StoryQmlTypes::Register() {
    static bool registered = false;
    if (registered) {
        return;
    }
    registered = true;
    scene::QmlTypes::RegisterComponent<StoryView>("StoryView");
    EpisodeEndTypes::Register();
    HudTypes::Register();
}

} // namespace story
