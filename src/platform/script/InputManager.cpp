#include "platform/script/InputManager.h"

#include "base/FrameClock.h"
#include "platform/script/PrinterManager.h"

namespace script {

void InputManager::Continue() {
    if (_printers.AnyRevealing()) {
        _printers.RevealAll();
        return;
    }
    ++_continues;
    base::FrameClock::Main().RequestFrame(); // the wait for a tap moves on in the next frame
}

} // namespace script
