/*
 * Each change stores the new value, emits its signal and only then awaits Last, so listeners
 * already read the final value through the getters while the task waits out the transition.
 * Position, tint, look and blur share one signal that carries just the transition, so a listener
 * reads the getters to learn what to follow.
 */
#include "platform/script/GenericActorView.h"

#include "base/Awaitables.h"

#include <chrono>

namespace script {

base::Task<> GenericActorView::Last(Transition transition, base::CancellationToken token) {
    // Zero or negative seconds skip the delay altogether.
    if (transition.seconds > 0) {
        co_await base::Delay(std::chrono::duration<double>(transition.seconds), token);
    }
}

base::Task<> GenericActorView::ChangeAppearance(std::string appearance, Transition transition,
                                                base::CancellationToken token) {
    _appearance = std::move(appearance);
    // Emits the member, since the parameter has been moved from.
    AppearanceChanged.Emit(_appearance);
    co_await Last(transition, token);
}

base::Task<> GenericActorView::ChangeVisibility(bool visible, Transition transition, base::CancellationToken token) {
    _visible = visible;
    // This signal carries no duration; only the awaiting caller sees the transition's length.
    VisibilityChanged.Emit(visible);
    co_await Last(transition, token);
}

base::Task<> GenericActorView::ChangePosition(Vector2 position, Transition transition, base::CancellationToken token) {
    _position = position;
    TransformChanged.Emit(transition);
    co_await Last(transition, token);
}

base::Task<> GenericActorView::ChangeTint(Color tint, Transition transition, base::CancellationToken token) {
    _tint = tint;
    TransformChanged.Emit(transition);
    co_await Last(transition, token);
}

base::Task<> GenericActorView::ChangeLook(LookDirection look, Transition transition, base::CancellationToken token) {
    _look = look;
    TransformChanged.Emit(transition);
    co_await Last(transition, token);
}

base::Task<> GenericActorView::ChangeBlur(double intensity, Transition transition, base::CancellationToken token) {
    _blur = intensity;
    TransformChanged.Emit(transition);
    co_await Last(transition, token);
}

} // namespace script
