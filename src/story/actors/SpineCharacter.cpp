/*
 * Adds looking and lip sync to the skeleton actor. Look changes go to the transitional renderer
 * together with the baked direction from the metadata, while speaking goes from the lip syncer to
 * the controller. Renderer and controller are looked up on every call, and a request whose target
 * is null does nothing.
 */
#include "story/actors/SpineCharacter.h"

#include "platform/script/Engine.h"
#include "story/actors/SpineController.h"
#include "story/actors/StageRenderer.h"

namespace story {

SpineCharacter::~SpineCharacter() {
    // Destroyed while the actor is still whole, because the syncer's callback captures this and
    // calls Controller().
    _lipSyncer.reset();
}

base::Task<> SpineCharacter::Initialize(base::CancellationToken token) {
    co_await SpineActor::Initialize(token);
    // Made after the base initialization, so the callback is registered only once that has run to
    // its end.
    _lipSyncer = std::make_unique<script::LipSyncer>(_engine.Characters(), Id(), [this](bool speaking) {
        if (Controller() != nullptr) {
            Controller()->ChangeIsSpeaking(speaking);
        }
    });
}

script::LookDirection SpineCharacter::LookDirection() const {
    return TransitionalRenderer() != nullptr ? TransitionalRenderer()->GetLookDirection(Metadata().bakedLookDirection)
                                             : script::LookDirection::Center;
}

void SpineCharacter::SetLookDirection(script::LookDirection look) {
    if (TransitionalRenderer() != nullptr) {
        TransitionalRenderer()->SetLookDirection(look, Metadata().bakedLookDirection);
    }
}

base::Task<> SpineCharacter::ChangeLookDirectionAsync(script::LookDirection look, double duration,
                                                      script::Easing easing, base::CancellationToken token) {
    if (TransitionalRenderer() != nullptr) {
        co_await TransitionalRenderer()->ChangeLookDirection(look, Metadata().bakedLookDirection, {duration, easing},
                                                             token);
    }
}

void SpineCharacter::AllowLipSync(bool active) {
    // Until Initialize has finished there is no syncer, and the request is dropped rather than
    // remembered.
    if (_lipSyncer) {
        _lipSyncer->SetAllowed(active);
    }
}

base::Task<> SpineCharacter::ChangeLook(script::LookDirection look, script::Transition transition,
                                        base::CancellationToken token) {
    co_await ChangeLookDirectionAsync(look, transition.seconds, transition.easing, token);
}

} // namespace story
