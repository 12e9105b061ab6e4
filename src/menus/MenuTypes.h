#pragma once

namespace menus {

/// Makes the menus' components and widgets known to templates (`import Matinee`); call once at start, after the
/// scene's own types.
struct MenuTypes {
    static void Register();
};

} // namespace menus
