#pragma once

namespace core {

/// Makes the shared windows' components known to templates.
struct WindowTypes {
    static void Register();
};

} // namespace core
