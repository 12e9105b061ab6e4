#pragma once

// The leak check of a program that shows windows. Include it in one file of the program: it names the leaks that
// are not ours, and defines MATINEE_LEAK_CHECKS where the check runs.

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#include <sanitizer/lsan_interface.h>
#define MATINEE_LEAK_CHECKS 1
#endif
#endif

// Leaks inside the system graphics, font and bus libraries are theirs, not ours.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus\nleak:libfontconfig\nleak:libGLX\nleak:libEGL\nleak:libLLVM\nleak:libxcb\nleak:libX11\n";
}
