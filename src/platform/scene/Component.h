#pragma once

#include "base/LifetimeBound.h"

#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QQuickItem>
#include <chrono>
#include <functional>

namespace base {
class Container;
}

namespace scene {

class Scene;

/// Base of the C++ classes that templates declare: gives each its life cycle in the scene.
///
/// A component sits on the scene object (the item) that declares it. It is created once the template has set its
/// fields, injected when it was instantiated with a container, enabled while it and its object are active, started
/// before its first frame, updated every frame while enabled, disabled, and destroyed at the end of the frame in
/// which its object was destroyed. Its member coroutines end, cancelled, when it dies.
///
/// Injection: a component class that declares `using Inject = base::Deps<IA, IB>;` and a method
/// `Construct(std::shared_ptr<IA>, std::shared_ptr<IB>)` has it called with the container's instances when its
/// template is instantiated with a container (the class must be registered with `QmlTypes::RegisterComponent`).
class Component : public QObject, public QQmlParserStatus, public base::LifetimeBound {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(bool enabled READ IsSelfEnabled WRITE SetEnabled NOTIFY enabledChanged)

public:
    using Seconds = std::chrono::duration<double>;

    explicit Component(QObject* parent = nullptr);
    ~Component() override;

    /// The scene object this component sits on; null when declared outside any item.
    QQuickItem* Object() const { return _object; }
    Scene* OwnerScene() const { return _scene; }

    /// Whether the component itself is switched on; it runs only while its object is active too.
    bool IsSelfEnabled() const { return _selfEnabled; }
    void SetEnabled(bool enabled);
    /// Whether it is enabled and its object is active in the hierarchy.
    bool IsActiveAndEnabled() const { return _enabledNow; }
    bool IsDestroyed() const { return _destroyed; }
    /// Whether any of its object shows in the window: shown, and inside the window and every clipping item above
    /// it. Something that changes on its own can leave what scrolled out of sight alone, since drawing it costs a
    /// whole frame of the window.
    bool IsOnScreen() const;
    /// Wakes the clock for the next frame, if it sleeps.
    void RequestFrame();

    /// Destroys this component's scene object (and with it this component) at the end of the frame.
    void Destroy();

    using Injector = std::function<void(Component&, base::Container&)>;
    /// Remembers how to inject components of one class; `QmlTypes::RegisterComponent` calls it.
    static void RegisterInjector(const QMetaObject& type, Injector injector);

Q_SIGNALS:
    void enabledChanged();

protected:
    virtual void OnCreated() {}
    virtual void OnEnabled() {}
    virtual void OnStarted() {}
    /// Runs each frame while enabled; a component that does not override it never keeps the clock awake.
    virtual void OnFrame(Seconds deltaTime);
    /// Whether OnFrame has work in the coming frame; while no component has and no animation runs, the clock may
    /// sleep. One that answers no calls `RequestFrame` when it has work again.
    virtual bool HasFrameWork() const { return true; }
    virtual void OnDisabled() {}
    virtual void OnDestroyed() {}

private:
    friend class Scene;

    void classBegin() override;
    void componentComplete() override;
    void RefreshEnabled();
    void InjectFrom(base::Container& container);
    void WatchObject();

    Scene* _scene = nullptr;
    QPointer<QQuickItem> _object;
    bool _selfEnabled = true;
    bool _created = false;
    bool _started = false;
    bool _enabledNow = false;
    bool _destroyed = false;
    bool _noFrameWork = false; // learnt when the empty OnFrame above first runs
    quint64 _order = 0;        // creation order, which is the template's top-to-bottom order
};

/// The component of type T that sits on the object, or null.
template <typename T> T* FindComponent(const QObject* object) {
    if (object == nullptr) {
        return nullptr;
    }
    for (QObject* child : object->children()) {
        if (auto* found = qobject_cast<T*>(child)) {
            return found;
        }
    }
    return nullptr;
}

} // namespace scene
