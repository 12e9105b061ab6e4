/*
 * Registers the story's C++ components under the names that QML templates use for them, partly
 * itself and partly through the registrars for actors, episode end and HUD. It has to run before a
 * template using one of these names is loaded, because QML resolves type names while loading.
 */
#include "story/StoryQmlTypes.h"

#include "core/analytics/IAnalyticsService.h"
#include "core/assets/IAssetProvider.h"
#include "core/session/IGameSessionService.h"
#include "core/windows/IUIService.h"
#include "monetization/shop/IShopController.h"
#include "monetization/tickets/IBuyCurrencyViewController.h"
#include "platform/scene/QmlTypes.h"
#include "rules/server/IServer.h"
#include "story/IScriptEngineHost.h"
#include "story/StoryView.h"
#include "story/actors/ActorQmlTypes.h"
#include "story/answers/AnswerButton.h"
#include "story/answers/AnswerPanel.h"
#include "story/answers/ChangingChoiceHeight.h"
#include "story/answers/ChangingDialoguePanelHeight.h"
#include "story/answers/ChoicePanelTransition.h"
#include "story/answers/HiddenAnswerButton.h"
#include "story/answers/PaidAnswerButton.h"
#include "story/answers/TimeLimitedPanel.h"
#include "story/episode_end/EpisodeEndTypes.h"
#include "story/hud/HudTypes.h"
#include "story/stage/AnchoredBox.h"
#include "story/stage/PrinterPanel.h"
#include "story/stage/RelativeCharactersPlacement.h"
#include "story/stage/StoryStageView.h"

namespace story {

void StoryQmlTypes::Register() {
    // Lasts for the whole process and makes later calls return at once. It has no locking, so the
    // calls belong on one thread.
    static bool registered = false;
    if (registered) {
        return;
    }
    // Set before the work, so a nested call would return at once too.
    registered = true;
    ActorQmlTypes::Register();
    // Registered directly with Qt as version 1.0 of the scene's module, whereas the components
    // below go through the scene's own helper. The string is the name templates write, so changing
    // it breaks those that use it.
    qmlRegisterType<AnchoredBox>(scene::QmlTypes::Module, 1, 0, "AnchoredBox");
    scene::QmlTypes::RegisterComponent<StoryView>("StoryView");
    EpisodeEndTypes::Register();
    HudTypes::Register();
    scene::QmlTypes::RegisterComponent<StoryStageView>("StoryStageView");
    scene::QmlTypes::RegisterComponent<RelativeCharactersPlacement>("RelativeCharactersPlacement");
    scene::QmlTypes::RegisterComponent<PrinterPanel>("PrinterPanel");
    scene::QmlTypes::RegisterComponent<ChangingDialoguePanelHeight>("ChangingDialoguePanelHeight");
    scene::QmlTypes::RegisterComponent<AnswerPanel>("AnswerPanel");
    scene::QmlTypes::RegisterComponent<TimeLimitedPanel>("TimeLimitedPanel");
    scene::QmlTypes::RegisterComponent<ChoicePanelTransition>("ChoicePanelTransition");
    scene::QmlTypes::RegisterComponent<AnswerButton>("AnswerButton");
    scene::QmlTypes::RegisterComponent<PaidAnswerButton>("PaidAnswerButton");
    scene::QmlTypes::RegisterComponent<HiddenAnswerButton>("HiddenAnswerButton");
    scene::QmlTypes::RegisterComponent<ChangingChoiceHeight>("ChangingChoiceHeight");
}

} // namespace story
