/*
 * Registers the customisation screen's components with the QML type registry, each under a name
 * equal to its class name. Templates refer to the string and not to the class, so changing a
 * string here breaks the templates that use it, while renaming a class alone does not.
 */
#include "menus/customization/CustomizationTypes.h"

#include "core/analytics/IAnalyticsService.h"
#include "core/assets/IAssetUnloader.h"
#include "core/session/IGameSessionService.h"
#include "core/windows/IUIService.h"
#include "menus/customization/ConfirmationWindowView.h"
#include "menus/customization/IStoryScriptEngine.h"
#include "menus/customization/SelectButtonPriceElement.h"
#include "menus/customization/SelectSkinButton.h"
#include "menus/customization/SkinTypeUIElement.h"
#include "menus/customization/SkinUIElement.h"
#include "menus/customization/SkinUIPanel.h"
#include "menus/customization/SkinUIView.h"
#include "monetization/shop/IShopController.h"
#include "monetization/tickets/IBuyCurrencyViewController.h"
#include "platform/assets/AssetSystem.h"
#include "platform/scene/QmlTypes.h"
#include "rules/server/IServer.h"

namespace menus {

void CustomizationTypes::Register() {
    using scene::QmlTypes;
    // A new component needs its own line here before a template can name it; the template argument
    // picks the class and the string picks the name.
    QmlTypes::RegisterComponent<SkinUIPanel>("SkinUIPanel");
    QmlTypes::RegisterComponent<SkinUIView>("SkinUIView");
    QmlTypes::RegisterComponent<SkinTypeUIElement>("SkinTypeUIElement");
    QmlTypes::RegisterComponent<SkinUIElement>("SkinUIElement");
    QmlTypes::RegisterComponent<ConfirmationWindowView>("ConfirmationWindowView");
    QmlTypes::RegisterComponent<SelectSkinButton>("SelectSkinButton");
    QmlTypes::RegisterComponent<SelectButtonPriceElement>("SelectButtonPriceElement");
}

} // namespace menus
