#include "platform/scene/QmlTypes.h"

#include "platform/scene/Button.h"
#include "platform/scene/Group.h"
#include "platform/scene/HeartUIElement.h"
#include "platform/scene/Label.h"
#include "platform/scene/Picture.h"

namespace scene {

void QmlTypes::Register() {
    static bool registered = false;
    if (registered) {
        return;
    }
    registered = true;
    qmlRegisterType<Button>(Module, 1, 0, "Button");
    qmlRegisterType<Label>(Module, 1, 0, "Label");
    qmlRegisterType<Picture>(Module, 1, 0, "Picture");
    qmlRegisterType<Group>(Module, 1, 0, "Group");
    RegisterComponent<HeartUIElement>("HeartUIElement");
}

} // namespace scene
