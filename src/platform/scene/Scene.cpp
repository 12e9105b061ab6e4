/*
 * Turns templates into live objects and runs them frame by frame until they are destroyed.
 * InstantiateWith gathers the components that a template makes through Adopt, checks their
 * required fields, and only then passes them to Finish, sorted by _order. The frame clock calls
 * RunFrame to start and update components, and NeedsFrames tells it whether more frames are
 * wanted. Destroy only lists an object in _doomed; EndFrame later hands it to DestroyNow, which
 * notifies the components before the delete. RunFrame and DestroyNow walk QPointer copies, because
 * component code can delete objects during the walk.
 */
#include "platform/scene/Scene.h"

#include "platform/scene/FrameAnimationDriver.h"

#include <QFile>
#include <QMetaProperty>
#include <QQmlComponent>
#include <QQmlContext>
#include <QRegularExpression>
#include <algorithm>
#include <utility>

namespace scene {
namespace {

/// The engine knows the scene it belongs to, so a component finds its scene from itself.
class SceneEngine final : public QQmlEngine {
public:
    explicit SceneEngine(Scene& scene) : _scene(scene) {}
    Scene& OwnerScene() const { return _scene; }

private:
    Scene& _scene;
};

QString TemplateName(const QQmlComponent& templateFile) {
    const QUrl url = templateFile.url();
    // Cuts at the first dot, so both Shop.qml and Shop.Main.qml are reported as Shop.
    return url.isEmpty() ? QStringLiteral("(inline template)") : url.fileName().section(QLatin1Char('.'), 0, 0);
}

/// The type named at an error's place in the template's source, such as the component that lacks a field.
QString TypeAt(const QQmlError& error) {
    QFile source(error.url().toLocalFile());
    if (error.line() <= 0 || error.column() <= 0 || !source.open(QIODevice::ReadOnly)) {
        return {};
    }
    const QStringList lines = QString::fromUtf8(source.readAll()).split(QLatin1Char('\n'));
    if (error.line() > lines.size()) {
        return {};
    }
    static const QRegularExpression identifier(QStringLiteral("^[A-Za-z_][A-Za-z0-9_.]*"));
    // Error lines and columns count from 1. Column 5 of "    Slider {" skips four characters, and
    // the match yields Slider.
    return identifier.match(lines[error.line() - 1].mid(error.column() - 1)).captured();
}

QString Describe(const QList<QQmlError>& errors) {
    static const QRegularExpression required(QStringLiteral("^Required property (\\w+) was not initialized"));
    QStringList lines;
    for (const auto& error : errors) {
        const auto match = required.match(error.description());
        const QString type = match.hasMatch() ? TypeAt(error) : QString();
        // An empty type means the message is of another kind or the source could not be read from
        // a local file; the engine's own text is used then.
        if (!type.isEmpty()) {
            lines << QStringLiteral("the required field %1 of %2 is left unset (%3:%4)")
                         .arg(match.captured(1), type, error.url().fileName())
                         .arg(error.line());
        } else {
            lines << error.toString();
        }
    }
    return lines.join(QLatin1String("; "));
}

/// The fields marked REQUIRED that hold no object, such as a button the template never assigned.
QStringList UnsetRequiredFields(const QObject& component) {
    QStringList unset;
    const QMetaObject* meta = component.metaObject();
    for (int i = 0; i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        if (!property.isRequired()) {
            continue;
        }
        const QVariant value = property.read(&component);
        const bool isObject = (property.metaType().flags() & QMetaType::PointerToQObject) != 0;
        // Only object pointers can count as unset by their value. A required number that is 0 or a
        // string that is empty passes.
        if (!value.isValid() || (isObject && value.value<QObject*>() == nullptr)) {
            unset << QString::fromLatin1(property.name());
        }
    }
    return unset;
}

void CollectComponents(QObject* object, std::vector<Component*>& into) {
    if (auto* component = qobject_cast<Component*>(object)) {
        into.push_back(component);
    }
    for (QObject* child : object->children()) {
        CollectComponents(child, into);
    }
    if (auto* item = qobject_cast<QQuickItem*>(object)) {
        for (QQuickItem* child : item->childItems()) {
            // The visual tree and the ownership tree can differ. A child owned by this item was
            // already visited through children() above, so only those with another owner are
            // followed here.
            if (child->parent() != item) {
                CollectComponents(child, into);
            }
        }
    }
}

QQuickItem* FindNamed(QQuickItem* item, const QString& name) {
    // A hidden item ends the search for its whole subtree, so a visible match elsewhere can still
    // be found.
    if (item == nullptr || !item->isVisible()) {
        return nullptr;
    }
    if (item->objectName() == name) {
        return item;
    }
    for (QQuickItem* child : item->childItems()) {
        if (QQuickItem* found = FindNamed(child, name)) {
            return found;
        }
    }
    return nullptr;
}

} // namespace

Scene::Scene(const QString& contentRoot, base::FrameClock& clock)
    : _contentRoot(contentRoot), _clock(clock), _engine(std::make_unique<SceneEngine>(*this)),
      _animationDriver(std::make_unique<FrameAnimationDriver>()) {
    _engine->addImportPath(contentRoot);
    _animationDriver->install();
    // An animation can start while NeedsFrames answers false, so the start itself has to ask for a
    // frame.
    QObject::connect(_animationDriver.get(), &QAnimationDriver::started, _animationDriver.get(),
                     [this] { _clock.RequestFrame(); });
    _frames = _clock.OnFrame(
        [this](base::FrameClock::Duration deltaTime) {
            RunFrame(std::chrono::duration_cast<Component::Seconds>(deltaTime));
        },
        [this] { return NeedsFrames(); });
}

void Scene::RequestFrame() {
    _clock.RequestFrame();
}

bool Scene::NeedsFrames() const {
    if (_animationDriver->isRunning()) {
        return true;
    }
    return std::any_of(_components.begin(), _components.end(), [](const Component* component) {
        // An enabled component that has not started counts even without frame work, because
        // RunFrame is what calls OnStarted.
        return component->_enabledNow &&
               (!component->_started || (!component->_noFrameWork && component->HasFrameWork()));
    });
}

Scene::~Scene() {
    // The subscription goes first, so that no frame runs over a half-destroyed scene.
    _frames.Reset();
    // Destroying an object can make new ones (the canvas moves its scrim behind the next modal window, making it
    // anew when it went first); those go in a later round.
    while (!_instances.empty()) {
        // The list is taken out before the walk, because an Instantiate during it appends to
        // _instances and would invalidate the iteration. An instance owned by an earlier one is
        // already deleted, and its pointer reads null.
        const auto instances = std::exchange(_instances, {});
        for (const auto& instance : instances) {
            if (instance != nullptr) {
                DestroyNow(instance);
            }
        }
    }
    // Components left here belong to objects that the scene did not instantiate or no longer owns;
    // they may outlive it and must not keep a pointer to it.
    for (Component* component : _components) {
        component->_scene = nullptr;
    }
    _components.clear();
    _animationDriver->uninstall();
}

Scene* Scene::Of(const QObject* object) {
    // The cast gives null both for an object without an engine and for one made by an engine that
    // is not a SceneEngine.
    auto* engine = dynamic_cast<SceneEngine*>(qmlEngine(object));
    return engine == nullptr ? nullptr : &engine->OwnerScene();
}

QQmlEngine& Scene::Engine() {
    return *_engine;
}

std::unique_ptr<QQmlComponent> Scene::LoadTemplate(const QUrl& file) {
    auto templateFile = std::make_unique<QQmlComponent>(_engine.get(), file, QQmlComponent::PreferSynchronous);
    if (templateFile->isError()) {
        throw TemplateError(QStringLiteral("template '%1' does not load: %2")
                                .arg(TemplateName(*templateFile), Describe(templateFile->errors()))
                                .toStdString());
    }
    return templateFile;
}

QQuickItem* Scene::Instantiate(QQmlComponent& templateFile, QQuickItem* parent) {
    return InstantiateWith(templateFile, parent, nullptr);
}

QQuickItem* Scene::Instantiate(QQmlComponent& templateFile, QQuickItem* parent, base::Container& container) {
    return InstantiateWith(templateFile, parent, &container);
}

QQuickItem* Scene::InstantiateWith(QQmlComponent& templateFile, QQuickItem* parent, base::Container* container) {
    const QString name = TemplateName(templateFile);
    if (!templateFile.isReady()) {
        throw TemplateError(
            QStringLiteral("template '%1' is not ready: %2").arg(name, Describe(templateFile.errors())).toStdString());
    }
    // Components adopted while the template is being built wait in this list instead of being
    // finished one by one. The stack keeps the components of a nested Instantiate apart from those
    // of the outer one.
    std::vector<Component*> pending;
    _pendingStack.push_back(&pending);
    QObject* created = templateFile.beginCreate(_engine->rootContext());
    auto* item = qobject_cast<QQuickItem*>(created);
    // The parent is set between beginCreate and completeCreate, so code that runs on completion
    // already finds the object in its place in the tree.
    if (item != nullptr) {
        MoveUnder(item, parent != nullptr ? parent : _root.data());
    }
    if (created != nullptr) {
        templateFile.completeCreate();
    }
    _pendingStack.pop_back();
    if (created == nullptr || templateFile.isError() || item == nullptr) {
        const QString why = created == nullptr || templateFile.isError()
                                ? Describe(templateFile.errors())
                                : QStringLiteral("its root is not a visual item");
        // These components never reached Finish, so the object is deleted directly. DestroyNow
        // would call OnDestroyed on components that never had OnCreated.
        for (Component* component : pending) {
            component->_destroyed = true;
        }
        delete created;
        throw TemplateError(QStringLiteral("template '%1' cannot be made: %2").arg(name, why).toStdString());
    }
    std::sort(pending.begin(), pending.end(), [](Component* a, Component* b) { return a->_order < b->_order; });
    // All components are checked before the first one is finished, so no OnCreated runs in a
    // template with a missing field.
    for (Component* component : pending) {
        if (const QStringList unset = UnsetRequiredFields(*component); !unset.isEmpty()) {
            for (Component* other : pending) {
                other->_destroyed = true;
            }
            // Read before the delete, which takes the component with it. A class name such as
            // scene::Slider is shortened to Slider.
            const QString type =
                QString::fromLatin1(component->metaObject()->className()).section(QLatin1String("::"), -1);
            delete item;
            throw TemplateError(QStringLiteral("template '%1' leaves the required field %2 of %3 unset")
                                    .arg(name, unset.join(QLatin1String(", ")), type)
                                    .toStdString());
        }
    }
    _instances.emplace_back(item);
    // A component may destroy objects or make new ones while it starts; walk a guarded copy.
    std::vector<QPointer<Component>> guarded(pending.begin(), pending.end());
    QPointer<QQuickItem> made = item;
    try {
        for (const auto& component : guarded) {
            if (component != nullptr) {
                Finish(component, container);
            }
        }
    } catch (...) {
        // A service that cannot be made leaves no half-made screen behind.
        if (made != nullptr) {
            DestroyNow(made);
        }
        throw;
    }
    return item;
}

void Scene::Adopt(Component* component) {
    // Kept in creation order, so every frame visits components top to bottom as the templates list them.
    const auto place = std::upper_bound(_components.begin(), _components.end(), component,
                                        [](Component* a, Component* b) { return a->_order < b->_order; });
    _components.insert(place, component);
    // A component made outside InstantiateWith has no list to wait in. It is finished at once and
    // without a container, so InjectFrom is not called for it.
    if (!_pendingStack.empty()) {
        _pendingStack.back()->push_back(component);
        return;
    }
    Finish(component, nullptr);
}

void Scene::Finish(Component* component, base::Container* container) {
    // The order matters: OnCreated runs before InjectFrom and cannot count on the services, while
    // RefreshEnabled comes last, when creation and injection are both done.
    component->_created = true;
    component->OnCreated();
    if (container != nullptr) {
        component->InjectFrom(*container);
    }
    component->WatchObject();
    component->RefreshEnabled();
}

void Scene::Forget(Component* component) {
    std::erase(_components, component);
    // The pending lists hold raw pointers too. A component deleted while its template is still
    // being built must leave them, or InstantiateWith would use a dangling pointer.
    for (auto* pending : _pendingStack) {
        std::erase(*pending, component);
    }
}

void Scene::Destroy(QQuickItem* object) {
    if (object != nullptr) {
        Doom(object);
    }
}

void Scene::Destroy(Component* component) {
    if (component != nullptr) {
        Doom(component);
    }
}

void Scene::Doom(QObject* object) {
    _doomed.emplace_back(object);
    // One booking serves all objects doomed before it runs: three calls to Destroy in a frame lead
    // to one EndFrame.
    if (_endOfFrameBooked) {
        return;
    }
    _endOfFrameBooked = true;
    // The scene outlives every frame its clock runs while it exists; the flag guards a late one.
    _clock.AtEndOfFrame([this, alive = std::weak_ptr<bool>(_alive)] {
        if (!alive.expired()) {
            EndFrame();
        }
    });
}

void Scene::RunFrame(Component::Seconds deltaTime) {
    _deltaTime = deltaTime;
    // Components added during this frame are not in the copy and wait for the next one.
    std::vector<QPointer<Component>> live(_components.begin(), _components.end());
    for (const auto& component : live) {
        if (component != nullptr && component->_enabledNow && !component->_started) {
            component->_started = true;
            component->OnStarted();
        }
    }
    // A second pass, so that every OnStarted of this frame comes before the first OnFrame. The
    // flags are read again because earlier calls may have changed them: a component enabled only
    // during this pass has not started and is skipped until the next frame.
    for (const auto& component : live) {
        if (component != nullptr && component->_enabledNow && component->_started) {
            component->OnFrame(deltaTime);
        }
    }
    _animationDriver->Advance(deltaTime);
}

void Scene::EndFrame() {
    // Cleared before anything is destroyed, so that a Destroy called from OnDisabled or
    // OnDestroyed books a new end of frame. Otherwise its object would stay in _doomed with
    // nothing to collect it.
    _endOfFrameBooked = false;
    // Objects doomed while these are destroyed wait for the next frame's end.
    auto doomed = std::move(_doomed);
    _doomed.clear();
    std::erase_if(_instances, [](const QPointer<QQuickItem>& instance) { return instance == nullptr; });
    for (const auto& object : doomed) {
        // An object doomed twice, or owned by another doomed object, may be gone by its turn; its
        // pointer is null then.
        if (object != nullptr) {
            DestroyNow(object);
        }
    }
}

void Scene::DestroyNow(QObject* object) {
    std::vector<Component*> components;
    CollectComponents(object, components);
    std::vector<QPointer<Component>> guarded(components.begin(), components.end());
    // Two passes: the whole subtree is marked and disabled before the first OnDestroyed, so a
    // component's OnDestroyed never meets a sibling that is still enabled from before.
    for (const auto& component : guarded) {
        if (component == nullptr || component->_destroyed) {
            continue;
        }
        component->_destroyed = true;
        if (component->_enabledNow) {
            component->_enabledNow = false;
            component->OnDisabled();
        }
    }
    for (const auto& component : guarded) {
        if (component != nullptr) {
            component->OnDestroyed();
        }
    }
    if (auto* item = qobject_cast<QQuickItem*>(object)) {
        item->setVisible(false);
        item->setParentItem(nullptr);
    }
    delete object;
}

void Scene::SetTranslator(Translator translate) {
    _translate = std::move(translate);
    // Text widgets listen to this signal and translate their terms again, so a translator set late
    // still reaches labels already shown.
    Q_EMIT languageChanged();
}

QString Scene::Translate(const QString& term, const QStringList& arguments) const {
    // Without a translator the term itself is shown and the arguments are ignored.
    return _translate ? _translate(term, arguments) : term;
}

void Scene::MoveUnder(QQuickItem* object, QQuickItem* parent) {
    // Qt keeps two trees: setParent decides who deletes the object, setParentItem where it is
    // drawn. With only the second, deleting the new parent would leave the object alive.
    object->setParent(parent);
    object->setParentItem(parent);
}

QQuickItem* Scene::FindByName(const QString& name) const {
    return FindNamed(_root, name);
}

} // namespace scene
