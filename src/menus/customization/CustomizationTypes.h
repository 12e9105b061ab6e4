#pragma once

namespace menus {

/// Makes the customisation screen's components known to templates; call once before its template loads.
struct CustomizationTypes {
    static void Register();
};

} // namespace menus
