/*
 * Registers the components for the story's displays and its variable input with the QML type
 * system, so templates can create them by name. The strings are the names templates must use,
 * letter for letter, as with "RepuatationPanelView". Register has to run before those templates
 * are loaded.
 */
#include "story/hud/HudTypes.h"

#include "platform/scene/QmlTypes.h"
#include "rules/server/IServer.h"
#include "story/IScriptEngineHost.h"
#include "story/hud/CharacterReputationView.h"
#include "story/hud/PersonalitiesWidget.h"
#include "story/hud/PersonalityUIElement.h"
#include "story/hud/RepuatationPanelView.h"
#include "story/hud/SetNamePanelWidth.h"
#include "story/input/VariableInputPanel.h"

namespace story {

void HudTypes::Register() {
    scene::QmlTypes::RegisterComponent<PersonalitiesWidget>("PersonalitiesWidget");
    scene::QmlTypes::RegisterComponent<PersonalityUIElement>("PersonalityUIElement");
    scene::QmlTypes::RegisterComponent<RepuatationPanelView>("RepuatationPanelView");
    scene::QmlTypes::RegisterComponent<CharacterReputationView>("CharacterReputationView");
    scene::QmlTypes::RegisterComponent<SetNamePanelWidth>("SetNamePanelWidth");
    scene::QmlTypes::RegisterComponent<VariableInputPanel>("VariableInputPanel");
}

} // namespace story
