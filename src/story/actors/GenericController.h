#pragma once

#include "base/Container.h"
#include "base/Listener.h"
#include "base/Task.h"
#include "platform/skeleton/quick/SkeletonItem.h"
#include "rules/server/IServer.h"
#include "rules/server/MetaEvents.h"
#include "story/actors/CharacterCustomizator.h"
#include "story/actors/CharacterData.h"
#include "story/actors/FadingComponent.h"

#include <memory>
#include <optional>
#include <string>

namespace script {
class GenericActorView;
}

namespace story {

/// Presents a generic character: fades it in and out when the engine shows or hides it, cross-fades its
/// skeleton's emotion layers when its appearance (an emotion) changes, and dresses it in the player's skins, live
/// as the customisation screen previews and applies them. The applied skins go on at the first showing. While the
/// character's lines are revealed it raises `isSpeakingChanged`, which the template wires to the mouth.
///
/// `GenericController { currentData: data; skeleton: figure; onIsSpeakingChanged: (speaking) => ... }` on the
/// root of the character's template.
class GenericController : public FadingComponent, public base::Listener {
    Q_OBJECT
    Q_PROPERTY(story::CharacterData* currentData MEMBER currentData REQUIRED)
    /// The animator-driven skeleton; its tint carries the alpha.
    Q_PROPERTY(skeleton::SkeletonItem* skeleton MEMBER _skeletonAnimation REQUIRED)

public:
    using Inject = base::Deps<rules::IServer>;

    using FadingComponent::FadingComponent;
    ~GenericController() override;

    void Construct(std::shared_ptr<rules::IServer> server) { Init(std::move(server)); }
    void Init(std::shared_ptr<rules::IServer> server);
    /// Follows the engine's generic behaviour of the actor.
    void Attach(script::GenericActorView& behaviour);

    void AppearanceChanged(const std::string& emotion);
    void VisiblityChanged(bool visible);

    float CurrentAlpha() const override;
    void SetCurrentAlpha(float alpha) override;
    CharacterCustomizator* Customizator() const { return _characterCustomizator.get(); }

    /// The engine's tint of the character, under the fade's alpha.
    void SetTint(const QColor& tint);
    void ChangeIsSpeaking(bool speaking) { Q_EMIT isSpeakingChanged(speaking); }

Q_SIGNALS:
    void isSpeakingChanged(bool speaking);

protected:
    double FadeSpeed() const override;
    bool ActivatesAtStart(bool visible, bool) const override { return visible; }

private:
    base::Task<> CrossFade(std::string emotion);
    void OnSkinApplied(rules::SkinAppliedEvent& event);
    void OnSkinChanged(rules::SkinChangedEvent& event);
    void OnSkinCategoryChanged(rules::SkinCategoryChangedEvent& event);

    CharacterData* currentData = nullptr;
    skeleton::SkeletonItem* _skeletonAnimation = nullptr;
    std::shared_ptr<rules::IServer> _server;
    std::unique_ptr<CharacterCustomizator> _characterCustomizator;
    bool _skinInited = false;
    QColor _tint = Qt::white;
    /// The fade's alpha once a fade has written one; before that the template's own.
    std::optional<float> _alpha;
};

} // namespace story
