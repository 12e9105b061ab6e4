/*
 * Sets the background's width from the name's width, at start and whenever a printer starts, each
 * time after a short delay. The waits share one token, which OnDestroyed cancels.
 */
#include "story/hud/SetNamePanelWidth.h"

#include "base/Awaitables.h"
#include "platform/script/Engine.h"
#include "story/IScriptEngineHost.h"

namespace story {

void SetNamePanelWidth::OnStarted() {
    base::Forget(ChangeWidth(_tokenSource.Token()));
    script::Engine* engine = _engineHost ? _engineHost->Engine() : nullptr;
    if (engine == nullptr) {
        return;
    }
    engine->Printers().PrintStarted.Connect(
        *this, [this](script::TextPrinter&) { base::Forget(ChangeWidth(_tokenSource.Token())); });
}

base::Task<> SetNamePanelWidth::ChangeWidth(base::CancellationToken token) {
    try {
        co_await base::Delay(LayoutDelay, token);
    } catch (const base::OperationCancelled&) {
        co_return;
    }
    if (!token.IsCancelled()) {
        // A name 200 wide gives a background 310 wide; the height stays.
        _background->setSize(QSizeF(_nameText->width() + Offset, _background->height()));
    }
}

} // namespace story
