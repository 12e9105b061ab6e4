#pragma once

#include "base/Listener.h"
#include "story/actors/FadingComponent.h"

#include <QQuickItem>

namespace script {
class GenericActorView;
}

namespace story {

/// Fades a generic background in and out, over two seconds, when the engine shows or hides it. Its alpha is the
/// opacity of the picture it names.
///
/// `GenericBackgroundController { picture: image }` on the root of the background's template.
class GenericBackgroundController : public FadingComponent, public base::Listener {
    Q_OBJECT
    Q_PROPERTY(QQuickItem* picture MEMBER _picture REQUIRED)

public:
    using FadingComponent::FadingComponent;

    void Attach(script::GenericActorView& behaviour);
    void VisiblityChanged(bool visible);

    float CurrentAlpha() const override;
    void SetCurrentAlpha(float alpha) override;

protected:
    double FadeSpeed() const override { return 0.5; }
    bool ActivatesAtStart(bool visible, bool cancelled) const override {
        return (visible || CurrentAlpha() > 0.0f) && !cancelled;
    }

private:
    QQuickItem* _picture = nullptr;
};

} // namespace story
