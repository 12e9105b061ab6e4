#pragma once

#include "platform/script/Expression.h"

#include <string>
#include <string_view>
#include <vector>

namespace script {

/// A text of a script line with variable names in braces, filled in when the line runs.
/// A value is put in as it stands: braces, '@' or markup inside a value are never read as script.
class TextTemplate {
public:
    TextTemplate() = default;
    /// Reads "Hello, {G_PlayerName}!"; a backslash takes the next character as it is. Throws ExpressionError.
    static TextTemplate Parse(std::string_view text);
    static TextTemplate Literal(std::string text);

    std::string Fill(const VariableLookup& lookup) const;
    bool HasVariables() const { return _segments.size() > 1 || (!_segments.empty() && _segments[0].variable); }
    /// The text of a template without variables.
    std::string LiteralText() const;

private:
    struct Segment {
        bool variable = false;
        std::string text; ///< literal text, or the variable's name
    };
    std::vector<Segment> _segments;
};

} // namespace script
