#pragma once

#include "platform/scene/Button.h"
#include "platform/scene/Component.h"
#include "platform/scene/Scene.h"

#include <QStringList>
#include <functional>

namespace scene::testing {

/// A component that writes down every step of its life under its name.
class Probe : public Component {
    Q_OBJECT
    Q_PROPERTY(QString tag MEMBER tag)

public:
    using Component::Component;
    ~Probe() override;

    static QStringList& Log();

    QString tag;
    int frames = 0;
    std::function<void()> onFrame;
    std::function<void()> onDestroyed;

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnStarted() override;
    void OnFrame(Seconds deltaTime) override;
    void OnDisabled() override;
    void OnDestroyed() override;
};

/// A component whose template must hand it a button.
class NeedsButton : public Component {
    Q_OBJECT
    Q_PROPERTY(scene::Button* confirmButton MEMBER confirmButton REQUIRED)

public:
    using Component::Component;
    Button* confirmButton = nullptr;
};

} // namespace scene::testing
