/*
 * Shows one named background at a time and swaps it for another by making a second view and fading
 * it in over the first. Visibility, tint and blur are remembered as they are asked for, even with
 * no view made yet, and a new view takes them over when it is ready.
 */
#include "story/actors/SwitchingBackground.h"

#include "base/Awaitables.h"
#include "story/actors/ActorStage.h"

#include <fmt/format.h>
#include <stdexcept>
#include <vector>

namespace story {

SwitchingBackground::SwitchingBackground(script::Engine& engine, ActorStage& stage, Configurations configurations)
    : _engine(engine), _stage(stage), _configurations(std::move(configurations)) {}

SwitchingBackground::~SwitchingBackground() {
    // Done while the members still exist; the base's destructor runs only after they are gone.
    CancelBoundCoroutines();
}

base::Task<> SwitchingBackground::ChangeAppearance(std::string appearance, script::Transition transition,
                                                   base::CancellationToken token) {
    // Recorded before the early return, so that asking again for the background in front also
    // stops a change still under way: with A shown and B initializing, a request for A makes B
    // give up at the check after Initialize.
    _appearance = appearance;
    if (appearance.empty() || appearance == _shownAppearance) {
        co_return;
    }
    std::optional<script::ActorConfig> config = _configurations(appearance);
    if (!config) {
        throw std::runtime_error(fmt::format("the story has no background \"{}\"", appearance));
    }
    std::unique_ptr<script::IActorView> next = _stage.CreateActor(_engine, appearance, *config);
    if (!next) {
        throw std::runtime_error(
            fmt::format("the stage cannot make the background \"{}\" ({})", appearance, config->implementation));
    }
    co_await next->Initialize(token);
    if (_appearance != appearance) {
        co_return; // a later change asked for another one while this one was made
    }
    _stage.BringToFront(appearance, script::ActorConfig::Kind::Background);
    co_await next->ChangeTint(_tint, {}, token);
    co_await next->ChangeBlur(_blur, {}, token);
    // Drops the view kept from the change before, so at most two are held after a swap.
    _previous = std::move(_shown);
    _shown = std::move(next);
    _shownAppearance = appearance;
    // While hidden there is nothing to fade over, so the old view goes at once.
    if (!_visible) {
        _previous.reset();
        co_return;
    }
    // The one before stays under the new one, out of sight once it is covered, until the next change.
    co_await _shown->ChangeVisibility(true, transition, token);
}

base::Task<> SwitchingBackground::ChangeVisibility(bool visible, script::Transition transition,
                                                   base::CancellationToken token) {
    _visible = visible;
    std::vector<base::Task<>> changes;
    if (_shown) {
        changes.push_back(_shown->ChangeVisibility(visible, transition, token));
    }
    // The covered view must fade out too, or it would show through the one in front as that turns
    // transparent.
    if (_previous && !visible) {
        changes.push_back(_previous->ChangeVisibility(false, transition, token));
    }
    co_await base::WhenAll(std::move(changes));
}

base::Task<> SwitchingBackground::ChangeTint(script::Color tint, script::Transition transition,
                                             base::CancellationToken token) {
    _tint = tint;
    if (_shown) {
        co_await _shown->ChangeTint(tint, transition, token);
    }
}

base::Task<> SwitchingBackground::ChangeBlur(double intensity, script::Transition transition,
                                             base::CancellationToken token) {
    _blur = intensity;
    if (_shown) {
        co_await _shown->ChangeBlur(intensity, transition, token);
    }
}

} // namespace story
