#pragma once

#include <string>
#include <string_view>

namespace core {

/// The game's settings file: one JSON object, of which each service made at the start reads its own part.
class SettingsText {
public:
    static constexpr std::string_view Address = "GameSettings";

    /// Throws std::invalid_argument naming the file (and for a syntax error, the line) when the text is no JSON
    /// object, so that the parts read later are not blamed for a comma.
    static void Check(std::string_view text, const std::string& file);
};

} // namespace core
