/*
 * Ties a component to its scene and to the item it sits on, and decides when it runs. The QML
 * engine calls classBegin first and componentComplete once the properties are set; only then are
 * the scene and item known and the scene adopts the component. Its own switch and the item's
 * visibility both lead to RefreshEnabled, which calls the hooks only on a real change.
 */
#include "platform/scene/Component.h"

#include "platform/scene/Scene.h"

#include <QQuickWindow>
#include <unordered_map>

namespace scene {

Component::Component(QObject* parent) : QObject(parent) {}

Component::~Component() {
    if (_scene != nullptr) {
        _scene->Forget(this);
    }
}

void Component::SetEnabled(bool enabled) {
    if (_selfEnabled == enabled) {
        return;
    }
    _selfEnabled = enabled;
    Q_EMIT enabledChanged();
    RefreshEnabled();
}

void Component::Destroy() {
    if (_scene == nullptr) {
        return;
    }
    // A component on an item takes the whole item with it.
    if (_object != nullptr) {
        _scene->Destroy(_object);
    } else {
        _scene->Destroy(this);
    }
}

// Cuts the item's rectangle, in window coordinates, by the window and then by each clipping
// ancestor. An item starting at y 900 in a window 800 high is left with nothing and counts as off
// screen.
bool Component::IsOnScreen() const {
    if (_object == nullptr || _object->window() == nullptr || !_object->isVisible()) {
        return false;
    }
    QRectF shown = _object->mapRectToScene(_object->boundingRect());
    shown &= QRectF(QPointF(), _object->window()->size());
    for (const QQuickItem* above = _object->parentItem(); above != nullptr && !shown.isEmpty();
         above = above->parentItem()) {
        if (above->clip()) {
            shown &= above->mapRectToScene(above->clipRect());
        }
    }
    return !shown.isEmpty();
}

namespace {

// A static inside a function exists from its first use, so types can register even during static
// initialisation.
std::unordered_map<const QMetaObject*, Component::Injector>& Injectors() {
    static std::unordered_map<const QMetaObject*, Component::Injector> injectors;
    return injectors;
}

} // namespace

void Component::RegisterInjector(const QMetaObject& type, Injector injector) {
    Injectors()[&type] = std::move(injector);
}

void Component::InjectFrom(base::Container& container) {
    // The nearest class up the chain that declared its dependencies gets them.
    for (const QMetaObject* type = metaObject(); type != nullptr; type = type->superClass()) {
        if (const auto found = Injectors().find(type); found != Injectors().end()) {
            found->second(*this, container);
            // Ends the search, so a base class's injector does not run as well.
            return;
        }
    }
}

void Component::classBegin() {
    static quint64 made = 0;
    _order = ++made;
}

void Component::componentComplete() {
    _scene = Scene::Of(this);
    // Stays null when the parent is no visual item; visibility then plays no part in
    // RefreshEnabled.
    _object = qobject_cast<QQuickItem*>(parent());
    if (_scene != nullptr) {
        _scene->Adopt(this);
    }
}

void Component::WatchObject() {
    if (_object != nullptr) {
        connect(_object, &QQuickItem::visibleChanged, this, &Component::RefreshEnabled);
    }
}

void Component::RequestFrame() {
    if (_scene != nullptr) {
        _scene->RequestFrame();
    }
}

void Component::OnFrame(Seconds /*deltaTime*/) {
    // Reached when a class does not override this, which marks it as having no work per frame.
    _noFrameWork = true;
}

void Component::RefreshEnabled() {
    const bool objectActive = _object == nullptr || _object->isVisible();
    const bool shouldRun = _created && !_destroyed && _selfEnabled && objectActive;
    if (shouldRun == _enabledNow) {
        return;
    }
    // Set before the hooks run, so a hook that leads back here finds the new state and is not
    // called twice.
    _enabledNow = shouldRun;
    if (shouldRun) {
        if (_scene != nullptr) {
            // It starts, and may want its frames, on the next frame even if the clock sleeps now.
            _scene->RequestFrame();
        }
        OnEnabled();
    } else {
        OnDisabled();
    }
}

} // namespace scene
