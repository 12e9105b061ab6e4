#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace core {

/// The server's time text "yyyy-MM-dd HH:mm:ss'Z'", a UTC time.
class ServerTimeText {
public:
    /// None unless the text follows the pattern exactly and names a real date and time.
    static std::optional<std::chrono::system_clock::time_point> Parse(std::string_view text);
    static std::string Format(std::chrono::system_clock::time_point time);
};

} // namespace core
