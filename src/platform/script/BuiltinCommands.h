#pragma once

#include "platform/script/CommandRegistry.h"

namespace script {

/// Files the engine's own commands: set, goto, stop, wait, choice, printer, back, char, show, hide, camera,
/// showUI, hideUI, input, bgm, stopBgm, sfx, stopSfx.
void RegisterBuiltinCommands(CommandRegistry& registry);

} // namespace script
