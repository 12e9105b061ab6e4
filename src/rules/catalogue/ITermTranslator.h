#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace rules {

/// The text of a localisation term in the current language.
class ITermTranslator {
public:
    virtual ~ITermTranslator() = default;
    /// None when the current language has no text for the term.
    virtual std::optional<std::string> Translate(std::string_view term) const = 0;
};

} // namespace rules
