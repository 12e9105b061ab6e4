#pragma once

#include <string>
#include <vector>

namespace script::testing {

/// The lines that the test stage wrote, one per thing the player would have seen or heard.
class Transcript {
public:
    void Add(std::string line) { _lines.push_back(std::move(line)); }
    const std::vector<std::string>& Lines() const { return _lines; }
    /// Hands out the lines written since the last call.
    std::vector<std::string> Take();
    void Clear() { _lines.clear(); }

private:
    std::vector<std::string> _lines;
    std::size_t _taken = 0;
};

} // namespace script::testing
