#pragma once

namespace story {

/// The phone's on-screen keyboard as the name input sees it.
class IOnScreenKeyboard {
public:
    virtual ~IOnScreenKeyboard() = default;
    virtual bool IsVisible() const = 0;
    /// The share of the display's height that the keyboard covers, 0 to 1.
    virtual float HeightRatio() const = 0;
};

} // namespace story
