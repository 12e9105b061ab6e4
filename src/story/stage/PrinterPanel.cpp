/*
 * Keeps the current line as code points and shows a prefix of it; SetLine starts each line with
 * nothing revealed.
 */
#include "story/stage/PrinterPanel.h"

namespace story {

void PrinterPanel::SetVisible(bool visible) {
    _panel->SetActive(visible);
    _panel->SetInteractable(visible);
}

void PrinterPanel::SetLine(const QString& author, const QString& text) {
    _text = text.toUcs4();
    if (_authorLabel != nullptr) {
        _authorLabel->SetText(author);
    }
    if (_namePlate != nullptr) {
        _namePlate->SetActive(!author.isEmpty());
    }
    SetRevealed(0);
}

void PrinterPanel::SetRevealed(std::size_t characters) {
    // A count past the end, such as 50 for a line of 12, shows the whole line.
    const auto shown = std::min<qsizetype>(static_cast<qsizetype>(characters), _text.size());
    _textLabel->SetText(QString::fromUcs4(reinterpret_cast<const char32_t*>(_text.constData()), shown));
}

} // namespace story
