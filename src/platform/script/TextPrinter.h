#pragma once

#include "platform/script/IPrinterView.h"

#include <cstddef>
#include <memory>
#include <string>

namespace script {

/// One text printer: the line it shows and how much of it is revealed.
class TextPrinter {
public:
    TextPrinter(std::string name, std::unique_ptr<IPrinterView> view);

    const std::string& Name() const { return _name; }
    bool IsVisible() const { return _visible; }
    void SetVisible(bool visible);

    const PrintedText& Text() const { return _text; }
    /// Characters (not bytes) revealed, and in the whole line.
    std::size_t Revealed() const { return _revealed; }
    std::size_t Length() const { return _length; }
    bool IsRevealing() const { return _revealed < _length; }

    /// Shows a new line with nothing revealed.
    void SetLine(PrintedText text);
    void Reveal(std::size_t characters);
    void RevealAll() { Reveal(_length); }
    void Clear();

private:
    std::string _name;
    std::unique_ptr<IPrinterView> _view;
    bool _visible = false;
    PrintedText _text;
    std::size_t _revealed = 0;
    std::size_t _length = 0;
};

} // namespace script
