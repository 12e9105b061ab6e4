#pragma once

#include "platform/script/LipSyncer.h"
#include "story/actors/IStageCharacterActor.h"
#include "story/actors/SpineActor.h"

#include <memory>

namespace story {

/// A character on stage drawn from a skeleton: turns to look left or right against the direction its art faces,
/// and moves its mouth through the template while its lines are revealed.
class SpineCharacter final : public SpineActor, public IStageCharacterActor {
public:
    using SpineActor::SpineActor;
    ~SpineCharacter() override;

    base::Task<> Initialize(base::CancellationToken token) override;

    script::LookDirection LookDirection() const;
    void SetLookDirection(script::LookDirection look);
    base::Task<> ChangeLookDirectionAsync(script::LookDirection look, double duration, script::Easing easing,
                                          base::CancellationToken token);
    void AllowLipSync(bool active);
    script::LipSyncer* LipSyncer() const { return _lipSyncer.get(); }

    void SetSceneObjectActive(bool active) override { SpineActor::SetSceneObjectActive(active); }

    base::Task<> ChangeLook(script::LookDirection look, script::Transition transition,
                            base::CancellationToken token) override;

private:
    std::unique_ptr<script::LipSyncer> _lipSyncer;
};

} // namespace story
