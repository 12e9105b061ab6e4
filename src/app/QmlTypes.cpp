/*
 * Hands type registration to the modules: each Register call covers the types of one module, with
 * the scene's own first. A module that gains a registration class needs its call added here.
 */
#include "app/QmlTypes.h"

#include "core/loading/LoadingTypes.h"
#include "core/windows/WindowTypes.h"
#include "menus/MenuTypes.h"
#include "menus/customization/CustomizationTypes.h"
#include "monetization/MonetizationTypes.h"
#include "platform/scene/QmlTypes.h"
#include "story/StoryQmlTypes.h"

namespace app {

void RegisterQmlTypes() {
    scene::QmlTypes::Register();
    core::LoadingTypes::Register();
    core::WindowTypes::Register();
    monetization::MonetizationTypes::Register();
    story::StoryQmlTypes::Register();
    menus::MenuTypes::Register();
    menus::CustomizationTypes::Register();
}

} // namespace app
