#pragma once

namespace story {

/// Makes the components of the story screen's displays and input known to templates.
struct HudTypes {
    static void Register();
};

} // namespace story
