/*
 * Sizes a pill's background from the current width of its text, so it has to be called after the
 * text was laid out.
 */
#include "menus/main_menu/SetTagPanelWidth.h"

namespace menus {

void SetTagPanelWidth::ChangeWidth() {
    if (!_backgroundImage || !_tagText) {
        return;
    }
    _textWidth = _tagText->width();
    // With the default offset of 30, a text 80 wide gives a background of 110.
    _backgroundImage->setSize(QSizeF(_textWidth + _offset, _backgroundImage->height()));
}

} // namespace menus
