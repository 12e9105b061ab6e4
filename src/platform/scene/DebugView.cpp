#include "platform/scene/DebugView.h"

#include <cmath>

namespace scene {

void DebugView::OnFrame(Seconds deltaTime) {
    const std::optional<QString> position = _scriptSpot ? _scriptSpot->Current() : std::nullopt;
    if (!position) {
        return;
    }
    if (_scriptLineText != nullptr) {
        _scriptLineText->SetText(*position);
    }
    // Starts from zero, so the first frames read too fast until the average settles.
    _deltaTime += (deltaTime.count() - _deltaTime) * 0.1;
    if (_fpsText != nullptr && _deltaTime > 0) {
        _fpsText->SetText(QStringLiteral("%1 FPS").arg(static_cast<long long>(std::ceil(1.0 / _deltaTime))));
    }
}

} // namespace scene
