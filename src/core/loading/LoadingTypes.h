#pragma once

namespace core {

/// Makes the loading screen's components known to templates.
struct LoadingTypes {
    static void Register();
};

} // namespace core
