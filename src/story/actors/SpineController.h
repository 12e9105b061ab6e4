#pragma once

#include "platform/scene/Component.h"
#include "platform/script/StageTypes.h"
#include "story/actors/ActorTransform.h"

#include <QString>
#include <optional>

namespace story {

class RenderCanvas;
class SpineSkeleton;

/// Sits on the root of a Spine actor's template, beside its `SpineSkeleton` and `RenderCanvas`, and passes the
/// actor's appearance and speaking on to the template, which wires them (an appearance may name an animation).
///
/// ```qml
/// Item {
///     SpineSkeleton { id: figure; source: "rig/rig.json" }
///     RenderCanvas { size: Qt.size(6, 8); offset: Qt.point(0, 4) }
///     SpineController { onAppearanceChanged: (appearance) => setAnimation(appearance) }
/// }
/// ```
class SpineController : public scene::Component {
    Q_OBJECT

public:
    using Component::Component;

    virtual SpineSkeleton* SkeletonRenderer() const { return _skeleton; }
    /// The skeleton's mesh renderer and mesh filter are the skeleton itself.
    virtual SpineSkeleton* MeshRenderer() const { return _skeleton; }
    virtual SpineSkeleton* MeshFilter() const { return _skeleton; }
    virtual RenderCanvas* Canvas() const { return _canvas; }
    /// Where the template's root sits; its parent is the actor's own transform.
    ActorTransform& Transform() { return _transform; }
    QString Name() const;

    /// An empty appearance is ignored; the duration, easing and transition are the template's business.
    virtual void ChangeAppearance(const std::string& appearance, double duration, script::Easing easing,
                                  const std::optional<std::string>& transition);
    Q_INVOKABLE virtual void ChangeIsSpeaking(bool speaking);
    /// Loops the named animation on track 0; nothing when the skeleton is not animated.
    Q_INVOKABLE virtual void SetAnimation(const QString& animation);

Q_SIGNALS:
    void appearanceChanged(const QString& appearance);
    void isSpeakingChanged(bool speaking);

protected:
    void OnCreated() override;
    virtual void SetUp();

private:
    SpineSkeleton* _skeleton = nullptr;
    RenderCanvas* _canvas = nullptr;
    ActorTransform _transform;
};

} // namespace story
