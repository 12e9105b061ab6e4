#pragma once

#include "base/Container.h"
#include "platform/scene/Button.h"
#include "platform/scene/Component.h"
#include "platform/scene/Scene.h"

#include <QStringList>
#include <functional>
#include <memory>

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
    bool hasFrameWork = true;
    std::function<void()> onFrame;
    std::function<void()> onDestroyed;

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnStarted() override;
    void OnFrame(Seconds deltaTime) override;
    bool HasFrameWork() const override { return hasFrameWork; }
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

/// A service that screens are handed.
struct Greeter {
    QString greeting = QStringLiteral("hello");
};

/// A component that receives a service through its injection method.
class NeedsGreeter : public Probe {
    Q_OBJECT

public:
    using Inject = base::Deps<Greeter>;
    using Probe::Probe;

    void Construct(std::shared_ptr<Greeter> greeter) {
        Log() << tag + QStringLiteral(" injected ") + greeter->greeting;
        _greeter = std::move(greeter);
    }

private:
    std::shared_ptr<Greeter> _greeter;
};

} // namespace scene::testing
