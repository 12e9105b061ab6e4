#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace script {

/// Where the texts of the story's scripts come from (the asset system, or a test).
class IScriptSource {
public:
    virtual ~IScriptSource() = default;
    /// The text of the script in the locale; an empty locale asks for the source language's text.
    virtual std::optional<std::string> Find(std::string_view name, std::string_view locale) = 0;
    /// Where that text lies, as an author finds it; faults name it beside the script's name.
    virtual std::string FileOf(std::string_view name, std::string_view locale) { return {}; }
};

} // namespace script
