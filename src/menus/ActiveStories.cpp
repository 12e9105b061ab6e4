/*
 * Collects the stories whose activity flag is set and sorts them by priority. The result points
 * into the given config, which must therefore outlive it and keep its stories in place.
 */
#include "menus/ActiveStories.h"

#include <algorithm>

namespace menus {

std::vector<const protomodel::story::StoryConfig*> ActiveStories(const protomodel::config::MetaConfig& config) {
    std::vector<const protomodel::story::StoryConfig*> stories;
    for (const auto& [id, story] : config.stories) {
        if (story.activity) {
            stories.push_back(&story);
        }
    }
    std::stable_sort(stories.begin(), stories.end(),
                     [](const auto* a, const auto* b) { return a->priority > b->priority; });
    return stories;
}

} // namespace menus
