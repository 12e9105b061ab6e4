/*
 * Passes the frame rate and the orientation on to the window it refers to, which must outlive it.
 */
#include "app/WindowApplicationSettings.h"

#include "platform/scene/Window.h"

namespace app {

void WindowApplicationSettings::SetTargetFrameRate(int framesPerSecond) {
    _window.SetTargetFrameRate(framesPerSecond);
}

void WindowApplicationSettings::SetScreenOrientation(ScreenOrientation orientation) {
    // LandscapeLeft gives Qt's landscape; any other value gives portrait.
    _window.SetOrientation(orientation == ScreenOrientation::LandscapeLeft ? Qt::LandscapeOrientation
                                                                           : Qt::PortraitOrientation);
}

} // namespace app
