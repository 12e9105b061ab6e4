/*
 * Turns the actor's visibility events into fades of the picture's opacity, which the inherited
 * fade reads and writes through the two alpha methods; without a picture the alpha reads as 0 and
 * writes are dropped.
 */
#include "story/actors/GenericBackgroundController.h"

#include "base/Log.h"
#include "platform/script/GenericActorView.h"

#include <algorithm>

namespace story {

void GenericBackgroundController::Attach(script::GenericActorView& behaviour) {
    behaviour.VisibilityChanged.Connect(*this, [this](bool visible) { VisiblityChanged(visible); });
}

void GenericBackgroundController::VisiblityChanged(bool visible) {
    const QString name = Object() != nullptr ? Object()->objectName() : QString();
    base::log::Info("Changed visibility:{} for character {}", visible ? "True" : "False", name.toStdString());
    // A fade begins by setting the alpha to the opposite end, so showing a background already at 1
    // would blink it out and fade it in again.
    if (ApproximatelyEqual(CurrentAlpha(), visible ? 1.0f : 0.0f)) {
        base::log::Info("We can't change visibility for character:{}", name.toStdString());
        return;
    }
    StartFade(visible);
}

float GenericBackgroundController::CurrentAlpha() const {
    return _picture != nullptr ? static_cast<float>(_picture->opacity()) : 0.0f;
}

void GenericBackgroundController::SetCurrentAlpha(float alpha) {
    if (_picture != nullptr) {
        _picture->setOpacity(std::clamp(alpha, 0.0f, 1.0f));
    }
}

} // namespace story
