// Writes pictures of the menus and the windows they open, at several screen sizes and in each language, for looking
// at by eye: not run by ctest. MATINEE_SCREENSHOT_DIR names the folder (the current one when unset),
// MATINEE_SCREENSHOT_SIZES the sizes ("540x960,450x1000,768x1024" when unset), MATINEE_SCREENSHOT_LANGUAGES the
// languages ("en,es" when unset).
#include "MenuGame.h"
#include "core/windows/TransitionSource.h"
#include "menus/settings/SettingsView.h"
#include "monetization/ads/SandboxAdView.h"
#include "monetization/shop/BuyButton.h"
#include "monetization/shop/ShopCategoryView.h"
#include "monetization/shop/ShopItemSlot.h"
#include "monetization/shop/ShopView.h"
#include "monetization/tickets/BuyTicketsView.h"
#include "platform/scene/Button.h"
#include "platform/scene/Scene.h"

#include <gtest/gtest.h>

namespace menus::testing {
namespace {

// An empty variable counts as unset. Nothing here creates the folder, so it has to exist before
// the run.
QString Folder() {
    const QString folder = qEnvironmentVariable("MATINEE_SCREENSHOT_DIR");
    return folder.isEmpty() ? QStringLiteral(".") : folder;
}

QStringList Listed(const char* variable, const char* fallback) {
    const QString value = qEnvironmentVariable(variable);
    // Empty entries are dropped, so "en,,es" gives two languages. Spaces are kept, so the list has
    // to be written without them.
    return (value.isEmpty() ? QString::fromLatin1(fallback) : value).split(QLatin1Char(','), Qt::SkipEmptyParts);
}

// Prepares one player for the whole test. ForEachScreen then sets the window size, the language
// and the file prefix before each round, and Save relies on that prefix to keep the rounds' files
// apart.
class Screenshots : public MenuGame {
protected:
    Screenshots() {
        // A player some way into the school story, with the ticket timer running.
        Finish(server->UnlockEpisode("StorySchool", "School_E2"));
        Finish(server->AddAvailableEpisode("StorySchool", "School_E1"));
        Finish(server->MarkEpisodeProgress("School_E1", 1.0F));
        Finish(server->MarkEpisodeProgress("School_E2", 0.4F));
        Finish(server->SaveStoryProgress("StorySchool", "School_E2_Part1"));
        // Puts the clock 5 × 36,000,000,000 = 180,000,000,000 ticks before the reward is ready, so
        // the timer has time left to show. It is set before the checker starts.
        time.nowTicks = server->Profile()->dailyRewardInfo->rewardReadyTime - 5 * 36'000'000'000LL;
        // The checker runs until its token is cancelled, so its task is kept in a member and not
        // waited for.
        checker = std::make_unique<base::Task<>>(dailyRewards->RunDailyRewardChecker(stopChecker.Token()));
        Settle(0.2);
    }
    ~Screenshots() override {
        // Cancels first and then lets time pass, so the checker can end while its task, the clock
        // and the services still exist.
        stopChecker.Cancel();
        Settle(1.1);
    }

    /// Runs `shoot` once for each size and language, with the window at that size and the game in that language.
    void ForEachScreen(const std::function<void()>& shoot) {
        for (const QString& size : Listed("MATINEE_SCREENSHOT_SIZES", "540x960,450x1000,768x1024")) {
            const QStringList sides = size.split(QLatin1Char('x'));
            // A size must have the form "540x960". A malformed one ends the whole loop, including
            // the sizes after it.
            ASSERT_EQ(sides.size(), 2) << size.toStdString();
            window->Native().resize(sides[0].toInt(), sides[1].toInt());
            for (const QString& language : Listed("MATINEE_SCREENSHOT_LANGUAGES", "en,es")) {
                SetLanguage(language);
                // For example "en-540x960-", with which Save("settings") writes
                // "en-540x960-settings.png".
                _prefix = language + QLatin1Char('-') + size + QLatin1Char('-');
                shoot();
            }
        }
    }
    void Save(const QString& name) {
        // Gives loads and animations time to end before the window is grabbed.
        Settle(0.3);
        const QImage picture = window->Grab();
        // A failure here or below returns from Save only, so the remaining pictures are still
        // taken.
        ASSERT_FALSE(picture.isNull());
        ASSERT_TRUE(picture.save(Folder() + QLatin1Char('/') + _prefix + name + QStringLiteral(".png")));
    }
    void ScrollPage(qreal y) {
        auto* page = menu->Object()->findChild<QQuickItem*>(QStringLiteral("page"));
        // The furthest scroll position is the content's height less the page's: 3000 of content in
        // a page of 960 stops at 2040. A large value such as 100000 therefore means the bottom.
        const qreal lowest = page->property("contentHeight").toReal() - page->height();
        page->setProperty("contentY", std::min(y, lowest));
    }
    void ShowTab(const std::string& id) {
        // An id that no tab has taps nothing, and the tab already open stays.
        for (auto* category : OpenShopWindow()->Categories()->Tabs()) {
            if (category->Id() == id) {
                Tap(*category->Object());
            }
        }
        Settle(0.5);
    }
    // Clears both window layers by destroying their items, whatever state the windows are in, so
    // the next picture starts from a bare menu.
    void CloseWindows() {
        for (QQuickItem* layer :
             {GetCanvas().LayerItem(scene::Layer::Windows), GetCanvas().LayerItem(scene::Layer::Overlay)}) {
            // childItems() returns a list by value, so destroying the items does not disturb the
            // loop.
            for (QQuickItem* child : layer->childItems()) {
                GetScene().Destroy(child);
            }
        }
        Settle(0.1);
    }

    // Declared before the task, so it is destroyed after it.
    base::CancellationSource stopChecker;
    std::unique_ptr<base::Task<>> checker;

private:
    QString _prefix;
};

TEST_F(Screenshots, MainMenu) {
    ForEachScreen([this] {
        for (const char* story : {"StorySchool", "StoryMovie", "StoryMusic"}) {
            OpenMenu(story);
            Save(QString::fromLatin1(story) + QStringLiteral("-top"));
            auto* episodes = menu->Object()->findChild<QQuickItem*>(QStringLiteral("episodes"));
            ScrollTo(*episodes);
            Save(QString::fromLatin1(story) + QStringLiteral("-episodes"));
            // Only the school story gets the pictures of the gallery and the bottom of the page.
            if (QString::fromLatin1(story) == QStringLiteral("StorySchool")) {
                ScrollTo(*menu->Object()->findChild<QQuickItem*>(QStringLiteral("gallery")));
                Save(QStringLiteral("StorySchool-gallery"));
                ScrollPage(100000);
                Save(QStringLiteral("StorySchool-bottom"));
            }
            CloseMenu();
        }
    });
}

TEST_F(Screenshots, ShopAndItsWindows) {
    ForEachScreen([this] {
        OpenMenu("StorySchool");
        auto opened = ui->ShowShopWindow("", core::TransitionSource::FromMenu);
        Finish(opened);
        Save(QStringLiteral("shop-offers"));
        ShowTab("tickets");
        Save(QStringLiteral("shop-tickets"));
        ShowTab("popcorn");
        Save(QStringLiteral("shop-popcorn"));
        for (auto* tile : GetScene().FindObjectsOfType<monetization::ShopItemSlot>()) {
            // Tiles can also stand outside the shop window, so the one to tap must have this item
            // and lie inside the open window.
            if (tile->Item().id == "soft_xs_2" && OpenShopWindow()->Object()->isAncestorOf(tile->Object())) {
                Tap(*tile->Object()->findChild<monetization::BuyButton*>()->Object());
                // Leaves the loop after the tap, as there is just one purchase to start.
                break;
            }
        }
        // When no ad comes up in time, its picture is left out and the test goes on.
        if (WaitFor([this] { return GetScene().FindObjectOfType<monetization::SandboxAdView>() != nullptr; })) {
            Settle(1.5);
            Save(QStringLiteral("sandbox-ad"));
            TapTerm(monetization::SandboxAdView::SkipTerm);
        }
        CloseWindows();

        Finish(buyCurrency->Show({}));
        Save(QStringLiteral("buy-popcorn"));
        CloseWindows();
        QQuickItem* tickets = Show("BuyTicketsView");
        auto* view = tickets->findChild<monetization::BuyTicketsView*>();
        ASSERT_NE(view, nullptr);
        // The view comes straight from its template, so it gets its services here. The callback
        // does nothing, as CloseWindows removes the view.
        Finish(view->Init(shop->Dispatcher(), server, adsService, shop, dailyRewards, {}, [] {}));
        Save(QStringLiteral("buy-tickets"));
        CloseWindows();

        // Nobody answers the alert, so its task is let go instead of waited for.
        base::Forget(ui->ShowAlertWindow([] {}, "UI/Progress_Loss_Warning_Text", "UI/Progress_Loss_Question_Text"));
        Save(QStringLiteral("alert-progress-loss"));
        CloseWindows();
        CloseMenu();
    });
}

TEST_F(Screenshots, ChooseStoryAndSettings) {
    ForEachScreen([this] {
        // Made directly from the template, without the state that opens this screen in the game.
        QQuickItem* choice = GetScene().Instantiate(LoadTemplate("ChooseStoryView")->Component(),
                                                    GetCanvas().LayerItem(scene::Layer::Screens));
        Save(QStringLiteral("choose-story"));
        GetScene().Destroy(choice);

        QQuickItem* screen =
            GetScene().Instantiate(LoadTemplate("Settings")->Component(), GetCanvas().LayerItem(scene::Layer::Screens));
        auto* view = screen->findChild<SettingsView*>();
        ASSERT_NE(view, nullptr);
        view->Init([] {}, *terms);
        Save(QStringLiteral("settings"));
        auto* picker = GetScene().FindByName(QStringLiteral("languages"));
        ASSERT_NE(picker, nullptr);
        // Opens the language list for the second picture. The screen is then destroyed with the
        // list still open, and the next round makes a new one.
        Tap(*picker);
        Save(QStringLiteral("settings-open"));
        GetScene().Destroy(screen);
        Settle(0.1);
    });
}

} // namespace
} // namespace menus::testing
