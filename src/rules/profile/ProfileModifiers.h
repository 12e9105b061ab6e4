#pragma once

#include "rules/Messages.h"

namespace rules {

/// Whole-profile changes used by the creative mode and the cheats.
class ProfileModifiers {
public:
    /// Makes every episode of every catalogue story available; purchase flags stay.
    static void UnlockAllEpisodesCheat(Profile& profile, const MetaConfig& config);
    /// Gives every catalogue skin to its character; applied skins stay.
    static void AddAllSkins(Profile& profile, const MetaConfig& config);
};

} // namespace rules
