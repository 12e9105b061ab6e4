#include "app/WindowApplicationSettings.h"

#include "platform/scene/Window.h"

namespace app {

void WindowApplicationSettings::SetTargetFrameRate(int framesPerSecond) {
    _window.SetTargetFrameRate(framesPerSecond);
}

} // namespace app
