/*
 * Registers three window components under the names by which templates declare them. A renamed
 * string breaks the templates that use it, even though the C++ still compiles.
 */
#include "core/windows/WindowTypes.h"

#include "core/windows/AlertWindowView.h"
#include "core/windows/InGameNotificationView.h"
#include "core/windows/PurchaseConfirmationWindowView.h"
#include "platform/scene/QmlTypes.h"

namespace core {

void WindowTypes::Register() {
    scene::QmlTypes::RegisterComponent<AlertWindowView>("AlertWindowView");
    scene::QmlTypes::RegisterComponent<InGameNotificationView>("InGameNotificationView");
    scene::QmlTypes::RegisterComponent<PurchaseConfirmationWindowView>("PurchaseConfirmationWindowView");
}

} // namespace core
