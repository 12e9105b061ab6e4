#pragma once

#include <string>

namespace generator {

/// Generated text, built line by line at an indentation of four spaces a level.
class Code {
public:
    Code& Line(const std::string& text = "") {
        if (!text.empty()) {
            _text.append(static_cast<std::size_t>(_indent) * 4, ' ');
            _text += text;
        }
        _text += '\n';
        return *this;
    }
    Code& Open(const std::string& text) {
        Line(text);
        ++_indent;
        return *this;
    }
    Code& Dedent() {
        --_indent;
        return *this;
    }
    Code& Close(const std::string& text = "}") {
        --_indent;
        return Line(text);
    }
    const std::string& Text() const { return _text; }

private:
    std::string _text;
    int _indent = 0;
};

} // namespace generator
