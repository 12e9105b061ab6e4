// Writes pictures of the menus as a player sees them at 540x960, for looking at by eye: not run by ctest.
#include "MenuFixture.h"
#include "core/states/ChooseStoryStateRequest.h"
#include "menus/SceneObjects.h"
#include "menus/main_menu/MainMenuView.h"
#include "menus/settings/SettingsView.h"
#include "platform/scene/Scene.h"

#include <gtest/gtest.h>

namespace menus::testing {
namespace {

QString Folder() {
    const QString folder = qEnvironmentVariable("MATINEE_SCREENSHOT_DIR");
    return folder.isEmpty() ? QStringLiteral(".") : folder;
}

class Screenshots : public MenuFixture {
protected:
    void Save(const QString& name) {
        Run(20);
        const QImage picture = window->Grab();
        ASSERT_FALSE(picture.isNull());
        ASSERT_TRUE(picture.save(Folder() + QStringLiteral("/") + name + QStringLiteral(".png")));
    }
};

TEST_F(Screenshots, MainMenu) {
    server->profile->stories.Set("StorySchool", {});
    auto& episodes = server->profile->stories.At("StorySchool").episodes;
    episodes.Set("School_E1", protomodel::episode::Episode{.purchased = true});
    episodes.Set("School_E2", protomodel::episode::Episode{.purchased = true});
    server->profile->availableEpisodes.At("StorySchool").episodes.push_back("School_E2");
    server->profile->episodesProgress.Set("School_E1", 1.0F);
    server->profile->episodesProgress.Set("School_E2", 0.4F);
    server->profile->partTicketsAmount = 3;
    OpenMainMenu("StorySchool");
    Save("main_menu_top");
    auto* page = qobject_cast<QQuickItem*>(GetScene().FindByName("page"));
    ASSERT_NE(page, nullptr);
    page->setProperty("contentY", 1150);
    Save("main_menu_episodes");
    page->setProperty("contentY", 2300);
    Save("main_menu_gallery");
    page->setProperty("contentY", 100000);
    page->setProperty("contentY", page->property("contentHeight").toReal() - page->height());
    Save("main_menu_bottom");
}

TEST_F(Screenshots, ChooseStory) {
    Instantiate("ChooseStoryView", false);
    Save("choose_story");
}

TEST_F(Screenshots, Settings) {
    QQuickItem* screen = Instantiate("Settings", false);
    auto* view = FindComponent<SettingsView>(screen);
    ASSERT_NE(view, nullptr);
    view->Init([] {}, *localization);
    Save("settings");
    auto* picker = GetScene().FindByName(QStringLiteral("languages"));
    ASSERT_NE(picker, nullptr);
    Tap(*picker);
    Save("settings_open");
}

} // namespace
} // namespace menus::testing
