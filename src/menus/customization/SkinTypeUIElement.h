/*
 * Declares a tab that keeps its skin type and reports that type's id when pressed. A press doesn't
 * change the tab's own look: it only calls the callback, and whoever owns the tabs calls
 * SetSelect. The looks come from the template as a list, so their number can vary.
 */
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

/// One tab of the customisation screen: a skin type with its icon.
class SkinTypeUIElement : public scene::Component {
    Q_OBJECT
    Q_PROPERTY(QQmlListProperty<scene::BaseSelectableUIElement> selectableObjects READ SelectableObjectsProperty)
    Q_PROPERTY(scene::Picture* typeImage MEMBER _typeImage REQUIRED)
    Q_PROPERTY(scene::Button* button MEMBER _button REQUIRED)

public:
    using Component::Component;

    /// Completes once the icon is set, or once its failed load is logged.
    base::Task<> Init(protomodel::skin::SkinTypeConfig config, std::function<void(const std::string&)> onSelected,
                      std::shared_ptr<CustomizationAssets> loaded);
    void SetSelect(bool select) const { _selectableObjects.Select(select); }
    const protomodel::skin::SkinTypeConfig& Config() const { return _config; }

protected:
    void OnCreated() override;

private:
    // QML fills the list through this property, which writes straight into _selectableObjects.
    QQmlListProperty<scene::BaseSelectableUIElement> SelectableObjectsProperty() {
        return _selectableObjects.Property(this);
    }

    SelectableLooks _selectableObjects;
    scene::Picture* _typeImage = nullptr;
    scene::Button* _button = nullptr;
    // Read again at each press, so the id reported is that of the latest Init.
    protomodel::skin::SkinTypeConfig _config;
    // Called without a check on each press, so it must not be empty.
    std::function<void(const std::string&)> _onSelected;
};

} // namespace menus
