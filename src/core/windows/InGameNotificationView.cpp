/*
 * Fills the toast's label and picture, and runs its hold and fade as one coroutine. OnStarted
 * launches that coroutine without awaiting it, so nothing is told when the fade ends.
 */
#include "core/windows/InGameNotificationView.h"

#include "base/Awaitables.h"
#include "platform/assets/SpriteImageProvider.h"

#include <algorithm>

namespace core {

void InGameNotificationView::SetValues(const QString& text, const QStringList& arguments,
                                       std::shared_ptr<const assets::Sprite> icon) {
    _notificationText->SetTerm(text, arguments);
    // Without an icon the picture keeps the source it already has.
    if (icon != nullptr) {
        _notificationIcon->SetSource(assets::SpriteImageProvider::UrlOf(*icon));
    }
}

void InGameNotificationView::OnStarted() {
    base::Forget(FadeOut());
}

base::Task<> InGameNotificationView::FadeOut() {
    if (_canvas == nullptr) {
        co_return;
    }
    // The clock that the waits below run on.
    base::FrameClock& clock = base::FrameClock::Main();
    co_await base::Delay(HoldTime);
    const double startAlpha = 1.0;
    _canvas->SetAlpha(startAlpha);
    Seconds elapsed{0};
    auto last = clock.Now();
    // With a duration of 0.5 and 0.125 s elapsed, t is 0.25 and the alpha 0.75. A duration of 0
    // skips the loop, so the division never sees it.
    while (elapsed.count() < _fadeDuration) {
        const double t = std::clamp(elapsed.count() / _fadeDuration, 0.0, 1.0);
        _canvas->SetAlpha(startAlpha * (1.0 - t));
        co_await base::NextFrame();
        elapsed += clock.Now() - last;
        last = clock.Now();
    }
    _canvas->SetAlpha(0);
    if (_disableAfterFade) {
        _canvas->SetInteractable(false);
    }
}

} // namespace core
