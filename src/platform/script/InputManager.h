#pragma once

#include "base/Signal.h"

#include <cstdint>

namespace script {

class PrinterManager;

/// The player's taps and submits, handed in by the stage.
class InputManager {
public:
    explicit InputManager(PrinterManager& printers) : _printers(printers) {}

    /// A tap to go on: during a reveal it shows the whole line; otherwise the waiting story goes on.
    void Continue();
    /// The submit key of a text input; windows that submit on it listen.
    void Submit() { SubmitPressed.Emit(); }

    /// Counts the taps that went on (not those that completed a reveal).
    std::uint64_t ContinueCount() const { return _continues; }
    base::Signal<> SubmitPressed;

private:
    PrinterManager& _printers;
    std::uint64_t _continues = 0;
};

} // namespace script
