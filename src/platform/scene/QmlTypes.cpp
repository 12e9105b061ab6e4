/*
 * Makes the scene's C++ classes known to QML under one module, so that templates can declare them
 * by name. Plain widgets are registered with Qt directly, while component classes go through
 * RegisterComponent, which also records how to inject them. The quoted names are what templates
 * write, so changing one breaks the templates that use it.
 */
#include "platform/scene/QmlTypes.h"

#include "platform/scene/BaseSelectableUIElement.h"
#include "platform/scene/Button.h"
#include "platform/scene/CameraController.h"
#include "platform/scene/ChangeColorSelectableUIElement.h"
#include "platform/scene/DebugView.h"
#include "platform/scene/Dropdown.h"
#include "platform/scene/Group.h"
#include "platform/scene/HeartUIElement.h"
#include "platform/scene/InputField.h"
#include "platform/scene/Label.h"
#include "platform/scene/PagedView.h"
#include "platform/scene/Picture.h"
#include "platform/scene/ScrollRectExtension.h"
#include "platform/scene/ScrollView.h"
#include "platform/scene/SetActiveSelectableUIElement.h"
#include "platform/scene/Slider.h"

namespace scene {

void QmlTypes::Register() {
    // Lets repeated calls return at once. The flag has no lock, so calls belong on one thread.
    static bool registered = false;
    if (registered) {
        return;
    }
    registered = true;
    qmlRegisterType<Button>(Module, 1, 0, "Button");
    qmlRegisterType<Label>(Module, 1, 0, "Label");
    qmlRegisterType<Picture>(Module, 1, 0, "Picture");
    qmlRegisterType<Group>(Module, 1, 0, "Group");
    qmlRegisterType<Slider>(Module, 1, 0, "Slider");
    qmlRegisterType<Dropdown>(Module, 1, 0, "Dropdown");
    qmlRegisterType<InputField>(Module, 1, 0, "InputField");
    qmlRegisterType<ScrollView>(Module, 1, 0, "ScrollView");
    qmlRegisterType<ScrollRectExtension>(Module, 1, 0, "ScrollRectExtension");
    qmlRegisterType<PagedView>(Module, 1, 0, "PagedView");
    RegisterComponent<HeartUIElement>("HeartUIElement");
    // This class declares Inject, so registering it with qmlRegisterType alone would leave its
    // Construct uncalled and its script spot null.
    RegisterComponent<DebugView>("DebugView");
    RegisterComponent<CameraController>("CameraController");
    // QML knows the base class by name, for instance as a property's type, but a template that
    // tries to create one gets this message as the error.
    qmlRegisterUncreatableType<BaseSelectableUIElement>(Module, 1, 0, "BaseSelectableUIElement",
                                                        QStringLiteral("a look is one of its kinds"));
    RegisterComponent<ChangeColorSelectableUIElement>("ChangeColorSelectableUIElement");
    RegisterComponent<SetActiveSelectableUIElement>("SetActiveSelectableUIElement");
}

} // namespace scene
