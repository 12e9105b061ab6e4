#pragma once

#include "app/IApplicationSettings.h"

namespace scene {
class Window;
}

namespace app {

/// The program's settings carried out by its one window.
class WindowApplicationSettings final : public IApplicationSettings {
public:
    explicit WindowApplicationSettings(scene::Window& window) : _window(window) {}

    /// A desktop window keeps ticking while it is in the background, so this asks for nothing more.
    void SetRunInBackground(bool run) override { _runInBackground = run; }
    void SetTargetFrameRate(int framesPerSecond) override;
    /// The window turns with its content: it is made wider than tall for a landscape screen and taller than wide
    /// for a portrait one.
    void SetScreenOrientation(ScreenOrientation orientation) override;

    bool RunsInBackground() const { return _runInBackground; }

private:
    scene::Window& _window;
    bool _runInBackground = false;
};

} // namespace app
