#pragma once

#include "base/FrameClock.h"
#include "platform/scene/Component.h"

#include <QPointer>
#include <QQmlEngine>
#include <QQuickItem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

class QQmlComponent;

namespace base {
class Container;
} // namespace base

namespace scene {

class FrameAnimationDriver;

/// A template that could not be made into scene objects; the message names the template and what went wrong.
class TemplateError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The live scene: its QML engine, its components and their frames, deferred destruction, instantiation of
/// templates and the look-ups by type and by name.
///
/// Every frame of the frame clock starts the components enabled since the last frame, updates the enabled ones,
/// advances the Qt animations, and at its end destroys the objects doomed during it.
class Scene : public QObject {
    Q_OBJECT

public:
    /// Templates import the theme and other content modules from `contentRoot`; the clock's frames drive the scene.
    Scene(const QString& contentRoot, base::FrameClock& clock);
    ~Scene() override;

    static Scene* Of(const QObject* object);

    QQmlEngine& Engine();
    base::FrameClock& Clock() { return _clock; }
    /// The length of the frame that ran last, as a component's frame sees it.
    Component::Seconds DeltaTime() const { return _deltaTime; }
    QString ContentRoot() const { return _contentRoot; }

    /// The object that holds everything on screen; `FindByName` searches below it.
    void SetRoot(QQuickItem* root) { _root = root; }
    /// Asks the clock for a frame, for work it cannot see coming (a component that became enabled).
    void RequestFrame();
    QQuickItem* Root() const { return _root; }

    /// Makes the template's objects under `parent` (the root when null); throws `TemplateError`.
    QQuickItem* Instantiate(QQmlComponent& templateFile, QQuickItem* parent = nullptr);
    /// The same, and every component of the new objects receives its services from `container`.
    QQuickItem* Instantiate(QQmlComponent& templateFile, QQuickItem* parent, base::Container& container);
    /// Compiles a template file with this scene's engine; throws `TemplateError`.
    std::unique_ptr<QQmlComponent> LoadTemplate(const QUrl& file);

    /// Moves an object, with its children, under another one, which then owns it.
    static void MoveUnder(QQuickItem* object, QQuickItem* parent);

    /// Destroys the object, its children and their components at the end of the current frame.
    void Destroy(QQuickItem* object);
    void Destroy(Component* component);

    template <typename T> std::vector<T*> FindObjectsOfType(bool includeInactive = false) const;
    template <typename T> T* FindObjectOfType(bool includeInactive = false) const;
    /// The first active object below the root whose name is `name`, in tree order.
    QQuickItem* FindByName(const QString& name) const;

    using Translator = std::function<QString(const QString& term, const QStringList& arguments)>;
    /// How labels turn a localisation term, with the values for its placeholders, into the text shown.
    void SetTranslator(Translator translate);
    QString Translate(const QString& term, const QStringList& arguments = {}) const;
    /// Every label shows its term anew; call when the language changes.
    void RefreshTerms() { Q_EMIT languageChanged(); }

Q_SIGNALS:
    void languageChanged();

private:
    friend class Component;

    QQuickItem* InstantiateWith(QQmlComponent& templateFile, QQuickItem* parent, base::Container* container);
    void Adopt(Component* component);
    void Forget(Component* component);
    void Finish(Component* component, base::Container* container);
    void Doom(QObject* object);
    void DestroyNow(QObject* object);
    void RunFrame(Component::Seconds deltaTime);
    bool NeedsFrames() const;
    void EndFrame();

    QString _contentRoot;
    base::FrameClock& _clock;
    base::FrameClock::Subscription _frames;
    bool _endOfFrameBooked = false;
    Component::Seconds _deltaTime{0};
    std::unique_ptr<QQmlEngine> _engine;
    std::unique_ptr<FrameAnimationDriver> _animationDriver;
    QPointer<QQuickItem> _root;
    std::vector<Component*> _components;
    std::vector<std::vector<Component*>*> _pendingStack;
    std::vector<QPointer<QObject>> _doomed;
    std::vector<QPointer<QQuickItem>> _instances;
    Translator _translate;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

template <typename T> std::vector<T*> Scene::FindObjectsOfType(bool includeInactive) const {
    std::vector<T*> found;
    for (Component* component : _components) {
        if (component->IsDestroyed() || (!includeInactive && !component->IsActiveAndEnabled())) {
            continue;
        }
        if (auto* typed = qobject_cast<T*>(component)) {
            found.push_back(typed);
        }
    }
    return found;
}

template <typename T> T* Scene::FindObjectOfType(bool includeInactive) const {
    const auto found = FindObjectsOfType<T>(includeInactive);
    return found.empty() ? nullptr : found.front();
}

} // namespace scene
