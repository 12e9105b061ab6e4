/*
 * Registers the menu types with QML, under the names that templates use for them. A template that
 * declares one of these types can only be created after this has run, so it has to come before the
 * first menu screen is loaded.
 */
#include "menus/MenuTypes.h"

#include "menus/choose_story/ChooseStoryView.h"
#include "menus/main_menu/AgeTagView.h"
#include "menus/main_menu/CharacterCastView.h"
#include "menus/main_menu/FreeTicketsForAdView.h"
#include "menus/main_menu/MainMenuView.h"
#include "menus/main_menu/MenuUIBar.h"
#include "menus/main_menu/NovelEpisodeView.h"
#include "menus/main_menu/NovelPreviewImageView.h"
#include "menus/main_menu/ProgressFill.h"
#include "menus/main_menu/SetFlexiblePanelWidth.h"
#include "menus/main_menu/SetTagPanelWidth.h"
#include "menus/main_menu/TagView.h"
#include "menus/main_menu/TagsPanelView.h"
#include "menus/main_menu/TimeTagView.h"
#include "menus/settings/SettingsView.h"
#include "platform/scene/QmlTypes.h"

namespace menus {

void MenuTypes::Register() {
    // Makes a second call return at once. The flag is a plain bool without a lock, so calls must
    // not run at the same time on different threads.
    static bool registered = false;
    if (registered) {
        return;
    }
    registered = true;
    using scene::QmlTypes;
    // Registered through Qt directly, into the same module as version 1.0, and not through
    // RegisterComponent like the rest.
    qmlRegisterType<ProgressFill>(QmlTypes::Module, 1, 0, "ProgressFill");
    QmlTypes::RegisterComponent<MainMenuView>("MainMenuView");
    QmlTypes::RegisterComponent<MenuUIBar>("MenuUIBar");
    QmlTypes::RegisterComponent<FreeTicketsForAdView>("FreeTicketsForAdView");
    QmlTypes::RegisterComponent<SetFlexiblePanelWidth>("SetFlexiblePanelWidth");
    QmlTypes::RegisterComponent<SetTagPanelWidth>("SetTagPanelWidth");
    QmlTypes::RegisterComponent<CharacterCastView>("CharacterCastView");
    QmlTypes::RegisterComponent<NovelEpisodeView>("NovelEpisodeView");
    QmlTypes::RegisterComponent<NovelPreviewImageView>("NovelPreviewImageView");
    QmlTypes::RegisterComponent<TagsPanelView>("TagsPanelView");
    QmlTypes::RegisterComponent<TagView>("TagView");
    QmlTypes::RegisterComponent<TimeTagView>("TimeTagView");
    QmlTypes::RegisterComponent<AgeTagView>("AgeTagView");
    QmlTypes::RegisterComponent<SettingsView>("SettingsView");
    // ChooseStoryState searches its screen for this type and throws when it finds none.
    QmlTypes::RegisterComponent<ChooseStoryView>("ChooseStoryView");
}

} // namespace menus
