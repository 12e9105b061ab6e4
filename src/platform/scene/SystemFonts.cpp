#include "platform/scene/SystemFonts.h"

#include <QFontDatabase>
#include <QThreadPool>

namespace scene {

void SystemFonts::ReadInBackground() {
    // Qt's font database may be filled from any thread; the first text on the main thread then waits at most for
    // the rest of this.
    Reader().start([] { (void)QFontDatabase::families(); });
}

void SystemFonts::WaitForReading() {
    Reader().waitForDone();
}

QThreadPool& SystemFonts::Reader() {
    static QThreadPool pool;
    return pool;
}

} // namespace scene
