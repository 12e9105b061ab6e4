#pragma once

#include "platform/assets/Asset.h"

#include <QQmlComponent>
#include <QUrl>
#include <memory>

namespace assets {

/// A screen template: a QML file compiled into a component, ready to be created any number of times.
class Template final : public Asset {
public:
    static constexpr AssetKind StaticKind = AssetKind::Template;

    Template(std::string address, std::unique_ptr<QQmlComponent> component)
        : Asset(std::move(address), StaticKind), _component(std::move(component)) {}

    /// The compiled component (status Ready); create objects from it in the engine it was compiled in.
    QQmlComponent& Component() const { return *_component; }
    QUrl Url() const { return _component->url(); }

private:
    std::unique_ptr<QQmlComponent> _component;
};

} // namespace assets
