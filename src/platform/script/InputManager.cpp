#include "platform/script/InputManager.h"

#include "platform/script/PrinterManager.h"

namespace script {

void InputManager::Continue() {
    if (_printers.AnyRevealing()) {
        _printers.RevealAll();
        return;
    }
    ++_continues;
}

} // namespace script
