#pragma once

class QThreadPool;

namespace scene {

/// The system's list of fonts, read on a worker while the window's graphics start, so that the first text on the
/// screen finds it read instead of reading it then.
class SystemFonts {
public:
    /// Starts reading the list; the application object must exist.
    static void ReadInBackground();
    /// Waits until the list is read; call before the application object goes, whose platform the reading uses.
    static void WaitForReading();

private:
    static QThreadPool& Reader();
};

} // namespace scene
