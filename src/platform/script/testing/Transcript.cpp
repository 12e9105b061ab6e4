/*
 * Take returns the lines from index _taken on, then moves _taken to the end.
 */
#include "platform/script/testing/Transcript.h"

namespace script::testing {

std::vector<std::string> Transcript::Take() {
    std::vector<std::string> lines(_lines.begin() + static_cast<std::ptrdiff_t>(_taken), _lines.end());
    _taken = _lines.size();
    return lines;
}

} // namespace script::testing
