/*
 * Drives a character's skeleton from two sources: the actor view's signals, connected in Attach,
 * and the server's skin events, subscribed in Init. Visibility runs through the inherited fade,
 * appearance through CrossFade, and skin events go to the customizator. The engine's tint and the
 * fade's alpha are stored apart and multiplied into the skeleton's one tint, so either can change
 * without losing the other.
 */
#include "story/actors/GenericController.h"

#include "base/Awaitables.h"
#include "base/Log.h"
#include "platform/scene/Scene.h"
#include "platform/script/GenericActorView.h"
#include "platform/skeleton/quick/SkeletonItem.h"
#include "rules/server/IServer.h"
#include "story/actors/CharacterCustomizator.h"
#include "story/actors/CharacterData.h"

#include <algorithm>

namespace story {

GenericController::~GenericController() {
    // The subscribed lambdas capture this, and the server is shared and may live on. It is null
    // when Init never ran.
    if (_server) {
        _server->UnsubscribeListener(*this);
    }
}

void GenericController::Init(std::shared_ptr<rules::IServer> server) {
    _server = std::move(server);
    // Reads currentData, so the template's properties must be set before Init is called.
    _characterCustomizator =
        std::make_unique<CharacterCustomizator>(currentData->characterId, _skeletonAnimation, *_server);
    _server->Subscribe<rules::SkinAppliedEvent>(*this,
                                                [this](rules::SkinAppliedEvent& event) { OnSkinApplied(event); });
    _server->Subscribe<rules::SkinChangedEvent>(*this,
                                                [this](rules::SkinChangedEvent& event) { OnSkinChanged(event); });
    _server->Subscribe<rules::SkinCategoryChangedEvent>(
        *this, [this](rules::SkinCategoryChangedEvent& event) { OnSkinCategoryChanged(event); });
}

void GenericController::OnSkinApplied(rules::SkinAppliedEvent&) {
    // Whatever character the event names: each figure re-reads its own applied skins.
    _characterCustomizator->UpdateAppliedSkins();
}

void GenericController::OnSkinChanged(rules::SkinChangedEvent& event) {
    _characterCustomizator->SetSkin(event.skinId, event.characterId);
}

void GenericController::OnSkinCategoryChanged(rules::SkinCategoryChangedEvent&) {
    _characterCustomizator->UpdateAppliedSkins(); // drops every preview
}

void GenericController::Attach(script::GenericActorView& behaviour) {
    behaviour.AppearanceChanged.Connect(*this, [this](const std::string& emotion) { AppearanceChanged(emotion); });
    behaviour.VisibilityChanged.Connect(*this, [this](bool visible) { VisiblityChanged(visible); });
}

void GenericController::AppearanceChanged(const std::string& emotion) {
    base::log::Info("Appearance:{}", emotion);
    base::Forget(CrossFade(emotion));
}

void GenericController::VisiblityChanged(bool visible) {
    const float goal = visible ? 1.0f : 0.0f;
    // Stands ahead of the alpha check, so a character already at full alpha is still dressed. When
    // shown before Init the flag stays false and the next showing tries again.
    if (visible && !_skinInited && _characterCustomizator) {
        _characterCustomizator->UpdateAppliedSkins();
        _skinInited = true;
    }
    if (ApproximatelyEqual(CurrentAlpha(), goal)) {
        return;
    }
    StartFade(visible);
}

float GenericController::CurrentAlpha() const {
    if (_skeletonAnimation == nullptr) {
        return 0.0f;
    }
    // Returns the fade's own alpha once there is one. Under a tint alpha of 0.5 the skeleton never
    // gets above 0.5, and a fade towards 1 that read this back would not end.
    return _alpha.value_or(static_cast<float>(_skeletonAnimation->Tint().alphaF()));
}

void GenericController::SetCurrentAlpha(float alpha) {
    _alpha = std::clamp(alpha, 0.0f, 1.0f);
    if (_skeletonAnimation != nullptr) {
        // A fade alpha of 0.5 under a tint alpha of 0.5 draws at 0.25, while the stored alpha
        // stays 0.5.
        _skeletonAnimation->SetTint(QColor::fromRgbF(_tint.redF(), _tint.greenF(), _tint.blueF(),
                                                     *_alpha * static_cast<float>(_tint.alphaF())));
    }
}

void GenericController::SetTint(const QColor& tint) {
    _tint = tint;
    // Writing the same alpha back recomputes the skeleton's colour from the new tint.
    SetCurrentAlpha(CurrentAlpha());
}

double GenericController::FadeSpeed() const {
    // Used as alpha per second: a value of 2 completes a fade in half a second.
    return currentData->VisiblityDuration;
}

base::Task<> GenericController::CrossFade(std::string emotion) {
    // The state's id serves as a layer index: that layer heads for weight 1 and the others for 0.
    const int target = currentData->GetAnimation(emotion).stateID;
    double elapsed = 0;
    while (true) {
        const double frame = OwnerScene() != nullptr ? OwnerScene()->DeltaTime().count() : 0.0;
        if (_skeletonAnimation != nullptr && _skeletonAnimation->Figure() != nullptr) {
            skeleton::Animator& layers = _skeletonAnimation->Figure()->Layers();
            // The setting multiplies the frame time, so it acts as weight per second: 4 moves a
            // layer from 0 to 1 in a quarter of a second.
            const auto step = static_cast<float>(frame * currentData->DurationTransition);
            for (int i = 0; i < layers.LayerCount(); ++i) {
                layers.SetLayerWeight(i, MoveTowards(layers.LayerWeight(i), i == target ? 1.0f : 0.0f, step));
            }
            _skeletonAnimation->Changed();
        }
        co_await base::EndOfFrame();
        elapsed += OwnerScene() != nullptr ? OwnerScene()->DeltaTime().count() : 0.0;
        // The loop is bounded by one second of scene time, not by the weights. Frames in which the
        // figure is absent count towards it too.
        if (elapsed >= 1.0) {
            break;
        }
    }
}

} // namespace story
