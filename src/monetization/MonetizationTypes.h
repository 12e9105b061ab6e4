#pragma once

namespace monetization {

/// Makes the monetisation components known to templates.
struct MonetizationTypes {
    /// Call once, after the scene's own types.
    static void Register();
};

} // namespace monetization
