#pragma once

#include "core/windows/IAlertWindowView.h"
#include "platform/scene/Button.h"
#include "platform/scene/Component.h"
#include "platform/scene/Label.h"

namespace core {

/// Asks a yes-or-no question and closes itself on either answer.
class AlertWindowView : public scene::Component, public IAlertWindowView {
    Q_OBJECT
    Q_PROPERTY(scene::Button* confirmButton MEMBER _confirmButton REQUIRED)
    Q_PROPERTY(scene::Button* unconfirmButton MEMBER _unconfirmButton REQUIRED)
    Q_PROPERTY(scene::Label* alertText MEMBER _alertText REQUIRED)
    Q_PROPERTY(scene::Label* questionText MEMBER _questionText REQUIRED)

public:
    using Component::Component;

    QQuickItem* SceneObject() const override { return Object(); }
    /// An empty action makes yes close the window like no does.
    void Init(std::function<void()> onConfirmed, const QString& alertTextKey, const QString& questionTextKey) override;

private:
    scene::Button* _confirmButton = nullptr;
    scene::Button* _unconfirmButton = nullptr;
    scene::Label* _alertText = nullptr;
    scene::Label* _questionText = nullptr;
};

} // namespace core
