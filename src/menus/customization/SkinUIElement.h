#pragma once

#include "base/Task.h"
#include "menus/customization/SelectableLooks.h"
#include "model/proto/skin/skin.pm.h"
#include "platform/scene/Button.h"
#include "platform/scene/Component.h"
#include "platform/scene/Picture.h"

#include <functional>
#include <memory>
#include <string>

namespace menus {

class CustomizationAssets;

/// One tile of the customisation screen: a skin with its icon, its selected look and its applied look.
class SkinUIElement : public scene::Component {
    Q_OBJECT
    Q_PROPERTY(QQmlListProperty<scene::BaseSelectableUIElement> selectableObjects READ SelectableObjectsProperty)
    Q_PROPERTY(QQmlListProperty<scene::BaseSelectableUIElement> appliedObjects READ AppliedObjectsProperty)
    Q_PROPERTY(scene::Picture* skinImage MEMBER _skinImage REQUIRED)
    Q_PROPERTY(scene::Button* button MEMBER _button REQUIRED)

public:
    using Component::Component;

    /// Completes at once; the icon follows once loaded (at once when it was loaded before), the image staying
    /// transparent until then.
    base::Task<> Init(protomodel::skin::SkinConfig config, std::function<void(const std::string&)> onSelected,
                      std::shared_ptr<CustomizationAssets> loaded);
    void SetSelect(bool select) const { _selectableObjects.Select(select); }
    void SetApplied(bool applied) const { _appliedObjects.Select(applied); }
    const protomodel::skin::SkinConfig& Config() const { return _config; }

private:
    QQmlListProperty<scene::BaseSelectableUIElement> SelectableObjectsProperty() {
        return _selectableObjects.Property(this);
    }
    QQmlListProperty<scene::BaseSelectableUIElement> AppliedObjectsProperty() { return _appliedObjects.Property(this); }
    base::Task<> LoadIcon(std::shared_ptr<CustomizationAssets> loaded);

    SelectableLooks _selectableObjects;
    SelectableLooks _appliedObjects;
    scene::Picture* _skinImage = nullptr;
    scene::Button* _button = nullptr;
    protomodel::skin::SkinConfig _config;
    std::function<void(const std::string&)> _onSelected;
};

} // namespace menus
