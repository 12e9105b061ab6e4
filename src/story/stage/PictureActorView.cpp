/*
 * Carries out the engine's actor commands on a single picture item. Moves and fades run through
 * Animate, which hands eased progress to a callback once a frame; appearance and tint change at
 * once, whatever the transition, and look and blur change nothing. `_position` keeps the last
 * place asked for, in percent of the stage, and Place turns it into item coordinates. The
 * coroutines are cancelled before the view goes, since their callbacks use it.
 */
#include "story/stage/PictureActorView.h"

#include "base/Awaitables.h"
#include "base/FrameClock.h"
#include "platform/scene/Scene.h"
#include "story/stage/ActorPicture.h"

#include <algorithm>

namespace story {

namespace {

// Every curve runs from 0 at t = 0 to 1 at t = 1, so an animation ends exactly on its target. The
// two halves of EaseInOut meet at 0.5, where both formulas give 0.5.
double Eased(double t, script::Easing easing) {
    switch (easing) {
    case script::Easing::EaseIn:
        return t * t;
    case script::Easing::EaseOut:
        return 1 - (1 - t) * (1 - t);
    case script::Easing::EaseInOut:
        return t < 0.5 ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
    default:
        return t;
    }
}

} // namespace

PictureActorView::PictureActorView(scene::Scene& scene, QQuickItem* object, ActorPicture& picture, std::string resource,
                                   bool background)
    : _scene(scene), _object(object), _picture(&picture), _resource(std::move(resource)), _background(background) {
    // The actor stays transparent until ChangeVisibility fades it in.
    _object->setOpacity(0);
    // A background has no picture until ChangeAppearance names one, and it is never placed.
    if (!_background) {
        ShowAppearance("Default");
        Place(_position.x, _position.y);
    }
}

PictureActorView::~PictureActorView() {
    CancelBoundCoroutines();
    // The item may already have gone with its parent; the pointer is then null.
    if (_object) {
        _scene.Destroy(_object.data());
    }
}

base::Task<> PictureActorView::Animate(script::Transition transition, base::CancellationToken token,
                                       std::function<void(double)> apply) {
    // An instant change applies its end state without waiting for a frame, and keeps a zero length
    // out of the division below.
    if (transition.seconds <= 0) {
        apply(1);
        co_return;
    }
    const auto start = base::FrameClock::Main().Now();
    const auto length = std::chrono::duration<double>(transition.seconds);
    while (true) {
        const double t =
            std::clamp(std::chrono::duration<double>(base::FrameClock::Main().Now() - start) / length, 0.0, 1.0);
        // Applied before the first wait, so the start shows at once. Half a second into a
        // two-second EaseIn, t is 0.25 and `apply` gets 0.0625.
        apply(Eased(t, transition.easing));
        if (t >= 1) {
            co_return;
        }
        co_await base::NextFrame(token);
    }
}

base::Task<> PictureActorView::ChangeAppearance(std::string appearance, script::Transition transition,
                                                base::CancellationToken token) {
    ShowAppearance(appearance.empty() ? "Default" : appearance);
    co_return;
}

base::Task<> PictureActorView::ChangeVisibility(bool visible, script::Transition transition,
                                                base::CancellationToken token) {
    // Starting from the present opacity lets a fade that replaces a half-done one go on without a
    // jump.
    const double from = _object->opacity();
    const double to = visible ? 1 : 0;
    co_await Animate(transition, token, [this, from, to](double t) {
        if (_object) {
            _object->setOpacity(from + (to - from) * t);
        }
    });
}

base::Task<> PictureActorView::ChangePosition(script::Vector2 position, script::Transition transition,
                                              base::CancellationToken token) {
    const script::Vector2 from = _position;
    // The target is stored at once; the callback works from the copied start.
    _position = position;
    if (_background) {
        co_return;
    }
    co_await Animate(transition, token, [this, from, position](double t) {
        Place(from.x + (position.x - from.x) * t, from.y + (position.y - from.y) * t);
    });
}

base::Task<> PictureActorView::ChangeTint(script::Color tint, script::Transition, base::CancellationToken) {
    _picture->Picture().SetColor(QColor::fromRgbF(static_cast<float>(tint.r), static_cast<float>(tint.g),
                                                  static_cast<float>(tint.b), static_cast<float>(tint.a)));
    co_return;
}

base::Task<> PictureActorView::ChangeLook(script::LookDirection look, script::Transition, base::CancellationToken) {
    co_return; // a flat picture faces the way it was drawn
}

base::Task<> PictureActorView::ChangeBlur(double, script::Transition, base::CancellationToken) {
    co_return; // flat pictures are drawn sharp
}

void PictureActorView::ShowAppearance(const std::string& appearance) {
    // A background's appearance is the sprite of that name; a character's is a sprite of its atlas.
    const std::string address = _background ? appearance : _resource + "/" + appearance;
    _picture->Picture().SetSource(QUrl(QString::fromStdString("image://sprites/" + address)));
}

void PictureActorView::Place(double x, double y) {
    if (!_object || !_object->parentItem()) {
        return;
    }
    const QQuickItem& stage = *_object->parentItem();
    // On a stage of 1000 by 2000, an actor of 400 by 800 at (50, 10) gets x = 500 - 200 = 300 and
    // y = 2000 - 800 - 200 = 1000. Its feet are then at 1800, a tenth of the stage above the
    // bottom.
    _object->setX(stage.width() * x / 100 - _object->width() / 2);
    _object->setY(stage.height() - _object->height() - stage.height() * y / 100);
}

} // namespace story
