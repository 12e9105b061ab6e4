/*
 * Splits a text once into literal and variable segments, and joins them again with looked-up
 * values at each Fill. Parse gathers literal characters until a variable or the end of the text
 * closes them off; Literal skips parsing, so braces and backslashes stay plain characters.
 */
#include "platform/script/TextTemplate.h"

#include <fmt/format.h>

namespace script {

TextTemplate TextTemplate::Parse(std::string_view text) {
    TextTemplate result;
    std::string literal;
    for (std::size_t at = 0; at < text.size(); ++at) {
        char c = text[at];
        // A backslash at the very end has nothing to escape and stays as a literal character.
        if (c == '\\' && at + 1 < text.size()) {
            literal += text[++at];
            continue;
        }
        if (c == '}') {
            throw ExpressionError("a '}' without its '{' (write \\} for the character itself)");
        }
        if (c != '{') {
            literal += c;
            continue;
        }
        // The name runs to the next '}' whatever lies between, so "{a{b}" is tested with the name
        // "a{b".
        std::size_t close = text.find('}', at);
        if (close == std::string_view::npos) {
            throw ExpressionError("a '{' without its '}' (write \\{ for the character itself)");
        }
        std::string_view name = text.substr(at + 1, close - at - 1);
        if (!IsIdentifier(name)) {
            throw ExpressionError(fmt::format("\"{{{}}}\" names no variable", name));
        }
        if (!literal.empty()) {
            result._segments.push_back({false, std::move(literal)});
            // A moved-from string has no specified contents, so it is emptied before the next
            // literal is gathered.
            literal.clear();
        }
        result._segments.push_back({true, std::string(name)});
        at = close;
    }
    // An empty text still gets one empty literal segment, so a parsed template has at least one;
    // "Hi {x}!" gives three.
    if (!literal.empty() || result._segments.empty()) {
        result._segments.push_back({false, std::move(literal)});
    }
    return result;
}

TextTemplate TextTemplate::Literal(std::string text) {
    TextTemplate result;
    result._segments.push_back({false, std::move(text)});
    return result;
}

std::string TextTemplate::Fill(const VariableLookup& lookup) const {
    std::string text;
    for (const Segment& segment : _segments) {
        text += segment.variable ? lookup(segment.text).ToText() : segment.text;
    }
    return text;
}

// Variables come back in braces but escapes are not restored: "\{x\}" answers "{x}", which would
// parse as a variable.
std::string TextTemplate::LiteralText() const {
    std::string text;
    for (const Segment& segment : _segments) {
        text += segment.variable ? "{" + segment.text + "}" : segment.text;
    }
    return text;
}

} // namespace script
