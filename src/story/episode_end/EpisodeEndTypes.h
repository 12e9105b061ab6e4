#pragma once

namespace story {

/// Makes the components of the end-of-episode window known to templates.
struct EpisodeEndTypes {
    static void Register();
};

} // namespace story
