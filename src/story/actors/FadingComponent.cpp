/*
 * Moves an object's alpha to 0 or 1 over successive frames. StartFade cancels the running fade
 * through the shared token source and launches Fade as a coroutine nobody awaits. Fade then steps
 * the subclass's alpha by frame time times FadeSpeed until MoveTowards lands on the end.
 */
#include "story/actors/FadingComponent.h"

#include "base/Awaitables.h"
#include "platform/scene/Scene.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace story {

bool ApproximatelyEqual(float a, float b) {
    // The tolerance shrinks with the values: 0.001 against 0 allows only 0.000000001, so it still
    // counts as different.
    const float tolerance =
        std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), std::numeric_limits<float>::denorm_min() * 8.0f);
    return std::fabs(b - a) < tolerance;
}

float MoveTowards(float value, float goal, float step) {
    if (std::fabs(goal - value) <= step) {
        return goal;
    }
    return value + (goal > value ? step : -step);
}

void FadingComponent::StartFade(bool visible) {
    _tokenSource.Cancel();
    _tokenSource = base::CancellationSource();
    base::Forget(Fade(visible, _tokenSource.Token()));
}

base::Task<> FadingComponent::Fade(bool visible, base::CancellationToken token) {
    const float end = visible ? 1.0f : 0.0f;
    // Asked before the alpha is reset below, because a subclass may decide by the current alpha.
    if (ActivatesAtStart(visible, token.IsCancelled()) && Object() != nullptr) {
        Object()->setVisible(true);
    }
    SetCurrentAlpha(visible ? 0.0f : 1.0f);
    while (!ApproximatelyEqual(CurrentAlpha(), end) && !token.IsCancelled()) {
        const double frame = OwnerScene() != nullptr ? OwnerScene()->DeltaTime().count() : 0.0;
        SetCurrentAlpha(MoveTowards(CurrentAlpha(), end, static_cast<float>(frame * FadeSpeed())));
        co_await base::EndOfFrame(); // a cancelled fade still sees its next frame
    }
    SetCurrentAlpha(end);
    if (ApproximatelyEqual(end, 0.0f) && !token.IsCancelled() && Object() != nullptr) {
        Object()->setVisible(false);
    }
}

} // namespace story
