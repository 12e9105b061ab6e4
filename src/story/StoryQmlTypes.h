#pragma once

namespace story {

/// Makes the story's components known to templates; call once, after the scene's own types.
struct StoryQmlTypes {
    static void Register();
};

} // namespace story
