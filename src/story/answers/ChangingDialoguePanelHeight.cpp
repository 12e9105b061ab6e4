#include "story/answers/ChangingDialoguePanelHeight.h"

#include "platform/script/Engine.h"
#include "story/IScriptEngineHost.h"

namespace story {

void ChangingDialoguePanelHeight::OnEnabled() {
    _recordedTextHeight = _storyText->height();
    _recordedWidth = _background->width();
    // A box that comes up over a line already whole (a story resumed from its save) would otherwise keep the
    // template's height however many rows that line has, as its height never changes afterwards.
    if (_recordedTextHeight + Offset > _background->height()) {
        ChangingHeight();
    }
    script::Engine* engine = _engineHost ? _engineHost->Engine() : nullptr;
    if (engine == nullptr || _subscribed) {
        return;
    }
    _subscribed = true;
    engine->Printers().PrintStarted.Connect(*this, [this](script::TextPrinter&) {
        _printing = true;
        RequestFrame();
    });
    engine->Printers().PrintFinished.Connect(*this, [this](script::TextPrinter&) {
        // The last words of a line can show in the frame that ends its print (a tap that shows the rest, a long
        // frame after a new background or window): the box takes that height before it stops following.
        FollowText();
        _printing = false;
    });
}

void ChangingDialoguePanelHeight::OnDialoguePanelEnabled() {
    // Centred across, PaddingTop below the top edge of the box (y points up in anchored positions).
    _storyText->setPosition(QPointF((_background->width() - _storyText->width()) / 2, -PaddingTop));
    _printing = true;
    RequestFrame();
}

void ChangingDialoguePanelHeight::OnFrame(Seconds) {
    FollowText();
}

void ChangingDialoguePanelHeight::FollowText() {
    if (!_printing || !_canvasGroup->IsActive() || !_canvasGroup->IsInteractable()) {
        return;
    }
    const double height = _storyText->height();
    if (height != _recordedTextHeight) {
        _recordedTextHeight = height;
        ChangingHeight();
    }
}

void ChangingDialoguePanelHeight::ChangingHeight() {
    _background->setSize(QSizeF(_recordedWidth, _recordedTextHeight + Offset));
}

} // namespace story
