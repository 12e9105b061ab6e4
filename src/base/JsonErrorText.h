#pragma once

#include <exception>
#include <string>
#include <string_view>

namespace base {

/// What a JSON reader's syntax error says, without the reader's own code in front: "line 3, column 5: syntax
/// error while parsing object - unexpected ...". Authors read these, and the line is what they look for.
inline std::string JsonErrorText(const std::exception& error) {
    std::string_view text = error.what();
    constexpr std::string_view Lead = "parse error at ";
    if (const auto at = text.find(Lead); at != std::string_view::npos) {
        text.remove_prefix(at + Lead.size());
    } else if (text.starts_with('[')) {
        if (const auto end = text.find("] "); end != std::string_view::npos) {
            text.remove_prefix(end + 2);
        }
    }
    return std::string(text);
}

} // namespace base
