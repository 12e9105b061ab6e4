#include "story/answers/ChangingChoiceHeight.h"

namespace story {

void ChangingChoiceHeight::OnEnabled() {
    ChangeHeight();
    // The answer's text arrives after the button is made, and a long one wraps onto more lines.
    if (!_textWatch) {
        _textWatch = connect(_text, &QQuickItem::heightChanged, this, [this] { ChangeHeight(); });
    }
}

void ChangingChoiceHeight::ChangeHeight() {
    _background->setSize(QSizeF(_background->width(), _text->height() + Offset));
}

} // namespace story
