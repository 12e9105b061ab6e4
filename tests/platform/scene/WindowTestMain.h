#pragma once

#include <functional>

class QQuickWindow;

namespace scene::testing {

/// What one window test program adds to the shared start.
struct WindowTestHooks {
    /// Registers the program's own QML types, after the scene's.
    std::function<void()> registerTypes;
    /// Draws more in the shown warm-up window (the program's own shaders), out of the leak check's sight too.
    std::function<void(QQuickWindow&)> warmUp;
};

/// The main of a test program whose cases show windows: the application on the software renderer, the QML types,
/// one warm-up frame and the cases; the leak check runs before Qt's threads end. Answers the exit code.
int RunWindowTests(int argc, char* argv[], const WindowTestHooks& hooks = {});

} // namespace scene::testing
