/*
 * Plays the main menu over the shop, ads and timer that ShopGame provides, through taps and
 * through what the screen shows. A test calls OpenMenu first, because scrolling and the balance
 * look-ups search inside that menu. The tapping helpers scroll, click and then let frames pass, so
 * their effects can be read on return. Look-ups that find nothing give null or an empty text.
 */
#include "MenuGame.h"

#include "menus/MenuTypes.h"
#include "monetization/ads/SandboxAdView.h"
#include "monetization/shop/BuyButton.h"
#include "monetization/shop/CurrencyElementView.h"
#include "monetization/shop/ShopView.h"
#include "platform/scene/Label.h"

#include <QDeadlineTimer>
#include <algorithm>

namespace menus::testing {

MenuGame::MenuGame() {
    // A static initialiser runs once per process, so the types are registered by the first fixture
    // and not again for later tests.
    static const bool registered = [] {
        MenuTypes::Register();
        return true;
    }();
    (void)registered;
    // This pointer shares an empty owner and so never deletes the translator, which stays owned by
    // its own member and must outlive its use through the container.
    container->BindInstance<rules::ITermTranslator>(
        std::shared_ptr<rules::ITermTranslator>(std::shared_ptr<rules::ITermTranslator>(), translator.get()));
}

MenuGame::~MenuGame() {
    CloseMenu();
}

MainMenuView* MenuGame::OpenMenu(const std::string& storyId) {
    QQuickItem* screen = GetScene().Instantiate(LoadTemplate("MainMenu")->Component(),
                                                GetCanvas().LayerItem(scene::Layer::Screens), *container);
    unloader->AttachInstance(screen);
    menu = screen->findChild<MainMenuView*>();
    EXPECT_NE(menu, nullptr);
    if (!menu) {
        return nullptr;
    }
    Draw();
    // No game session is passed here, and the episode and story callbacks do nothing. The shop
    // callback opens the window through the UI service.
    base::Forget(menu->Init(
        server->Config()->stories.At(storyId), server, container->Resolve<core::IAssetProvider>(), *unloader, shop,
        adsService, shop->Dispatcher(), nullptr, dailyRewards, [this] { ++plays; },
        [this] { base::Forget(ui->ShowShopWindow("", core::TransitionSource::FromMenu)); }, [](const std::string&) {},
        [](const protomodel::story::StoryConfig&) {}, [this] { ++settings; }, base::CancellationToken::None()));
    Settle(0.5);
    // As the start-up does: the ads last, once the menu and its tiles are up.
    StartAds();
    return menu;
}

void MenuGame::CloseMenu() {
    unloader->Dispose();
    Settle(0.1);
}

void MenuGame::SetLanguage(const QString& code) {
    // A failed assertion leaves only this helper; the calling test goes on, with its texts not
    // refreshed.
    ASSERT_TRUE(terms->SetLanguage(code));
    GetScene().RefreshTerms();
    Settle(0.1);
}

bool MenuGame::WaitFor(const std::function<bool()>& condition) {
    QDeadlineTimer deadline(5000);
    while (!condition() && !deadline.hasExpired()) {
        // Frames pass in small steps between checks, while the deadline counts real time.
        Settle(0.05);
    }
    return condition();
}

void MenuGame::ScrollTo(const QQuickItem& item) {
    auto* page = menu ? menu->Object()->findChild<QQuickItem*>(QStringLiteral("page")) : nullptr;
    ASSERT_NE(page, nullptr);
    auto* content = page->property("contentItem").value<QQuickItem*>();
    // Measured from the content's own origin, so the result does not depend on how far the page is
    // scrolled now.
    const qreal top = item.mapToItem(content, QPointF()).y();
    // Never below zero, as clamp needs its upper bound to be no less than its lower one when the
    // page is taller than its content.
    const qreal lowest = std::max<qreal>(0, page->property("contentHeight").toReal() - page->height());
    // Leaves 300 units above the item where the range allows. With content 2000 high and a page of
    // 1080 the limit is 920: an item at 700 scrolls to 400, one at 1500 stops at 920.
    page->setProperty("contentY", std::clamp<qreal>(top - 300, 0, lowest));
    Settle(0.1);
}

void MenuGame::WatchAd(bool toTheEnd) {
    ASSERT_TRUE(WaitFor([this] { return GetScene().FindObjectOfType<monetization::SandboxAdView>() != nullptr; }))
        << "the ad is up";
    if (toTheEnd) {
        Settle(5.2);
    }
    TapTerm(toTheEnd ? monetization::SandboxAdView::CollectTerm : monetization::SandboxAdView::SkipTerm);
    Settle(0.5);
}

void MenuGame::TapTilePrice(const QString& tileName) {
    auto* tile = GetScene().FindByName(tileName);
    ASSERT_NE(tile, nullptr) << tileName.toStdString();
    // The tap goes by position on the window, so the tile has to be in view first.
    ScrollTo(*tile);
    auto* price = tile->findChild<monetization::BuyButton*>();
    ASSERT_NE(price, nullptr);
    Tap(*price->Object());
    Settle(0.3);
}

monetization::CurrencyElementView* MenuGame::Balance(int currency) {
    for (auto* counter : GetScene().FindObjectsOfType<monetization::CurrencyElementView>()) {
        // An open shop window can hold a counter of the same currency, so only a visible one
        // inside the menu counts.
        if (counter->property("currency").toInt() == currency && counter->Object()->isVisible() &&
            menu->Object()->isAncestorOf(counter->Object())) {
            return counter;
        }
    }
    return nullptr;
}

QString MenuGame::BalanceText(int currency) {
    auto* counter = Balance(currency);
    return counter ? counter->property("valueText").value<scene::Label*>()->Text() : QString();
}

QString MenuGame::LabelText(const QString& name) {
    auto* label = qobject_cast<scene::Label*>(GetScene().FindByName(name));
    return label ? label->Text() : QString();
}

// Opens nothing: it finds the shop window that is up, or gives null, which is how tests wait for
// it to appear or go.
monetization::ShopView* MenuGame::OpenShopWindow() {
    return GetScene().FindObjectOfType<monetization::ShopView>();
}

} // namespace menus::testing
