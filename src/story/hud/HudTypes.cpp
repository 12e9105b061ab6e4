#include "story/hud/HudTypes.h"

#include "platform/scene/QmlTypes.h"
#include "story/hud/PersonalitiesWidget.h"
#include "story/hud/PersonalityUIElement.h"

namespace story {

void HudTypes::Register() {
    scene::QmlTypes::RegisterComponent<PersonalitiesWidget>("PersonalitiesWidget");
    scene::QmlTypes::RegisterComponent<PersonalityUIElement>("PersonalityUIElement");
}

} // namespace story
