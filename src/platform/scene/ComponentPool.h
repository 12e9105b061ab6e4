#pragma once

#include "platform/scene/Scene.h"

#include <QPointer>
#include <QQmlComponent>
#include <algorithm>
#include <functional>
#include <vector>

namespace scene {

/// Keeps made copies of a template for reuse, such as the rows of a long list. Free copies wait, inactive, under
/// the scene object "TPoolContainer", which outlives the pool: the next pool made in the scene takes them up.
/// T is the component on the template's root object.
template <typename T> class ComponentPool {
public:
    using Callback = std::function<void(T*)>;

    static constexpr const char* ContainerName = "TPoolContainer";

    /// The template stays alive for as long as the pool.
    ComponentPool(Scene& scene, QQmlComponent& templateFile, Callback onGet = {}, Callback onReturn = {});

    /// A live copy, taken from the free ones or newly made; it belongs to the caller's objects from now on.
    T* Get();
    /// Takes a copy back; a copy already free is left alone.
    void Return(T* instance);

    /// Copies this pool made; those taken over from an earlier pool are not counted.
    int Count() const { return _count; }
    int UsedCount() const { return _count - UnusedCount(); }
    int UnusedCount() const { return static_cast<int>(_free.size()); }

private:
    Scene& _scene;
    QQmlComponent& _template;
    Callback _onGet;
    Callback _onReturn;
    QPointer<QQuickItem> _container;
    std::vector<QPointer<T>> _free;
    int _count = 0;
};

template <typename T>
ComponentPool<T>::ComponentPool(Scene& scene, QQmlComponent& templateFile, Callback onGet, Callback onReturn)
    : _scene(scene), _template(templateFile), _onGet(std::move(onGet)), _onReturn(std::move(onReturn)) {
    _container = scene.FindByName(QString::fromLatin1(ContainerName));
    if (_container != nullptr) {
        for (QQuickItem* child : _container->childItems()) {
            if (T* instance = FindComponent<T>(child)) {
                _free.emplace_back(instance);
            }
        }
        return;
    }
    _container = new QQuickItem();
    _container->setObjectName(QString::fromLatin1(ContainerName));
    Scene::MoveUnder(_container, scene.Root());
}

template <typename T> T* ComponentPool<T>::Get() {
    while (!_free.empty()) {
        QPointer<T> instance = _free.back();
        _free.pop_back();
        if (instance != nullptr && instance->Object() != nullptr) {
            instance->Object()->setVisible(true);
            if (_onGet) {
                _onGet(instance);
            }
            return instance;
        }
    }
    QQuickItem* made = _scene.Instantiate(_template, _container);
    T* instance = FindComponent<T>(made);
    if (instance == nullptr) {
        _scene.Destroy(made);
        throw TemplateError("a pooled template has no component of the pool's type on its root");
    }
    ++_count;
    if (_onGet) {
        _onGet(instance);
    }
    return instance;
}

template <typename T> void ComponentPool<T>::Return(T* instance) {
    if (instance == nullptr || std::find(_free.begin(), _free.end(), instance) != _free.end()) {
        return;
    }
    if (_onReturn) {
        _onReturn(instance);
    }
    _free.emplace_back(instance);
    if (QQuickItem* object = instance->Object()) {
        Scene::MoveUnder(object, _container);
        object->setVisible(false);
    }
}

} // namespace scene
