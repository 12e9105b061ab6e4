/*
 * Holds a printer's line, its revealed count and its visibility, and passes changes on to the
 * view. SetLine measures the line and starts it at zero; Reveal then moves the count within that
 * length.
 */
#include "platform/script/TextPrinter.h"

#include <algorithm>

namespace script {

namespace {

// "é" as the bytes C3 A9 counts once, because A9 & C0 is 80. Code points are counted, so a letter
// with a separate combining accent counts as two.
std::size_t CountCharacters(const std::string& text) {
    // Every byte that does not continue a UTF-8 sequence starts a character.
    return static_cast<std::size_t>(
        std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

} // namespace

TextPrinter::TextPrinter(std::string name, std::unique_ptr<IPrinterView> view)
    : _name(std::move(name)), _view(std::move(view)) {}

void TextPrinter::SetVisible(bool visible) {
    if (visible != _visible) {
        _visible = visible;
        _view->SetVisible(visible);
    }
}

void TextPrinter::SetLine(PrintedText text) {
    _text = std::move(text);
    _length = CountCharacters(_text.text);
    _revealed = 0;
    _view->SetText(_text);
    // Sent without the comparison that Reveal makes: the view has a new text even when the count
    // was 0 already.
    _view->SetRevealed(0);
}

void TextPrinter::Reveal(std::size_t characters) {
    characters = std::min(characters, _length);
    if (characters != _revealed) {
        _revealed = characters;
        _view->SetRevealed(characters);
    }
}

void TextPrinter::Clear() {
    SetLine({});
}

} // namespace script
