/*
 * Gives the initialized actor's renderer to a stage matcher, and stops that matcher before the
 * actor's members are destroyed.
 */
#include "story/actors/SpineBackground.h"

#include "story/actors/ActorStage.h"
#include "story/actors/StageRenderer.h"

namespace story {

SpineBackground::~SpineBackground() {
    if (_matcher) {
        _matcher->Stop();
    }
}

base::Task<> SpineBackground::Initialize(base::CancellationToken token) {
    co_await SpineActor::Initialize(token);
    _matcher = _stage.CreateBackgroundMatcher(*TransitionalRenderer());
}

} // namespace story
