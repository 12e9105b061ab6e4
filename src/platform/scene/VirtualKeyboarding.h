#pragma once

namespace scene {

/// The on-screen keyboard's height, so that a screen can keep its input field above it.
struct VirtualKeyboarding {
    /// The keyboard's height in whole pixels, 0 while it is hidden. `includeInput` is not used.
    static int GetKeyboardHeight(bool includeInput = false);
    /// The share of the display's height that the keyboard covers, 0 to 1. `includeInput` is not used.
    static float GetKeyboardHeightRatio(bool includeInput = false);

    /// The rules behind the two: the keyboard's height rounded (halves to even), or 0 when it is not below the
    /// display's height; and that height over the display's, kept within 0 to 1.
    static int HeightFrom(double keyboardPixels, int displayPixels);
    static float RatioFrom(double keyboardPixels, int displayPixels);
};

} // namespace scene
