#pragma once

namespace app {

/// Which way up the game's screen is held.
enum class ScreenOrientation {
    Portrait,
    /// Held sideways with the device's left side down.
    LandscapeLeft,
};

/// How the program runs as a whole: whether it keeps going in the background, how often it draws and which way
/// up its screen is.
class IApplicationSettings {
public:
    virtual ~IApplicationSettings() = default;

    virtual void SetRunInBackground(bool run) = 0;
    virtual void SetTargetFrameRate(int framesPerSecond) = 0;
    virtual void SetScreenOrientation(ScreenOrientation orientation) = 0;
};

} // namespace app
