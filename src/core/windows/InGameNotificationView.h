#pragma once

#include "base/Task.h"
#include "core/windows/IInGameNotificationView.h"
#include "platform/scene/Component.h"
#include "platform/scene/Group.h"
#include "platform/scene/Label.h"
#include "platform/scene/Picture.h"

namespace core {

/// A toast that shows a text and an icon, holds for a while from its first frame, then fades out.
///
/// The fade drives the canvas group: after three seconds the alpha goes from 1 to 0 over the fade duration (at
/// once when that is 0 or less); with disableAfterFade the faded toast then lets touches through. Without a
/// canvas group the toast does not fade. It never removes itself.
class InGameNotificationView : public scene::Component, public IInGameNotificationView {
    Q_OBJECT
    Q_PROPERTY(scene::Group* canvas MEMBER _canvas)
    Q_PROPERTY(scene::Label* notificationText MEMBER _notificationText REQUIRED)
    Q_PROPERTY(scene::Picture* notificationIcon MEMBER _notificationIcon REQUIRED)
    Q_PROPERTY(double fadeDuration MEMBER _fadeDuration)
    Q_PROPERTY(bool disableAfterFade MEMBER _disableAfterFade)

public:
    static constexpr Seconds HoldTime{3.0};

    using Component::Component;

    QQuickItem* SceneObject() const override { return Object(); }
    void SetValues(const QString& text, const QStringList& arguments,
                   std::shared_ptr<const assets::Sprite> icon) override;

protected:
    void OnStarted() override;

private:
    base::Task<> FadeOut();

    scene::Group* _canvas = nullptr;
    scene::Label* _notificationText = nullptr;
    scene::Picture* _notificationIcon = nullptr;
    double _fadeDuration = 0.5;
    bool _disableAfterFade = false;
};

} // namespace core
