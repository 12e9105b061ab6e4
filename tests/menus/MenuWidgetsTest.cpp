/*
 * Checks single menu widgets in a live scene, most of them built from short QML sources instead of
 * the whole menu. MakeInjected compiles such a source and instantiates it with the fixture's
 * container. The test then finds the component and calls it, or raises a server or shop event, and
 * reads the resulting text or size. Where a widget waits before it measures, the test moves time
 * on in small steps to see both sides of the delay.
 */
#include "MenuFixture.h"
#include "menus/SceneObjects.h"
#include "menus/main_menu/FreeTicketsForAdView.h"
#include "menus/main_menu/NovelEpisodeView.h"
#include "menus/main_menu/SetTagPanelWidth.h"
#include "monetization/shop/IShopItemSlot.h"
#include "platform/scene/Label.h"

#include <gmock/gmock.h>

namespace menus::testing {
namespace {

/// A shop tile that notes what it was set up with.
class FakeShopItemSlot final : public scene::Component, public monetization::IShopItemSlot {
public:
    using Component::Component;
    std::vector<std::string> items;
    bool withAtlas = false;
    // Ends without suspending, so a view that waits for its tile can finish its own Init within
    // the call.
    base::Task<> Init(const protomodel::shop::ShopItemConfig& item, std::shared_ptr<assets::SpriteAtlas> atlas,
                      base::Dispatcher<monetization::IShopEvent>&, const protomodel::config::MetaConfig&,
                      std::shared_ptr<monetization::IAdsService>,
                      std::shared_ptr<monetization::IShopController>) override {
        items.push_back(item.id);
        withAtlas = atlas != nullptr;
        co_return;
    }
};

class MenuWidgetsTest : public MenuFixture {
protected:
    QQuickItem* MakeInjected(const QString& name, const QByteArray& source) {
        // The vector owns the component until the fixture goes, while Instantiate only gets a
        // reference to it.
        compiled.push_back(Template(name, source));
        QQuickItem* made =
            GetScene().Instantiate(*compiled.back(), GetCanvas().LayerItem(scene::Layer::Screens), container);
        unloader->AttachInstance(made);
        return made;
    }
    /// The progress line for so many parts, as the terms word it.
    QString Expected(int parts) const {
        // The goal is fixed at 10: Expected(3) fills the term with "3" and "10".
        return localization->Text("UI/Free_Tickets_Progress", {QString::number(parts), QStringLiteral("10")});
    }
    std::vector<std::unique_ptr<QQmlComponent>> compiled;
};

// The ids connect the widget to its label and to the place of its tile, and the object names let
// the tests find them. The shopItemSlot property is left unset here.
constexpr auto FreeTickets = R"(
import QtQuick
import Matinee
import theme
Item {
    FreeTicketsForAdView { progressText: progress; shopItemSlotHolder: tile }
    Body { id: progress; objectName: "progress" }
    Group { id: tile; objectName: "tile"; width: 300; height: 300 }
}
)";

TEST_F(MenuWidgetsTest, TheFreeTicketLineFollowsEveryProfileChange) {
    // Set before Init, which has to show the amount already there without waiting for a change.
    server->profile->partTicketsAmount = 3;
    QQuickItem* widget = MakeInjected("FreeTickets", FreeTickets);
    auto* view = FindComponent<FreeTicketsForAdView>(widget);
    auto* tile = new FakeShopItemSlot(widget);
    // Fills the slot the QML source leaves unset. The next test skips this step to see the widget
    // without a tile.
    view->setProperty("shopItemSlot", QVariant::fromValue<scene::Component*>(tile));
    auto init = view->Init(server->config->shopItems.At("part_ticket"), shop->bus, server, ads, shop, {});
    ASSERT_TRUE(init.IsDone());
    EXPECT_THAT(tile->items, ::testing::ElementsAre("part_ticket"));
    EXPECT_FALSE(tile->withAtlas);

    auto* progress = Find<scene::Label>("progress");
    EXPECT_EQ(progress->Text(), Expected(3));
    // The amounts go up and then down to zero, and the text must follow without another Init.
    for (const int parts : {4, 9, 0}) {
        server->profile->partTicketsAmount = parts;
        // The profile is changed directly, so the change has to be announced by hand.
        server->RaiseProfileChanged();
        EXPECT_EQ(progress->Text(), Expected(parts));
    }
}

TEST_F(MenuWidgetsTest, WithoutATileTheFreeTicketLineStillShowsAndTheTilesPlaceHides) {
    server->profile->partTicketsAmount = 7;
    QQuickItem* widget = MakeInjected("FreeTickets", FreeTickets);
    auto init = FindComponent<FreeTicketsForAdView>(widget)->Init(server->config->shopItems.At("part_ticket"),
                                                                  shop->bus, server, ads, shop, {});
    ASSERT_TRUE(init.IsDone());
    init.Result();
    EXPECT_EQ(Find<scene::Label>("progress")->Text(), Expected(7));
    // A null result is how the test sees that the tile's place is hidden, although the QML source
    // declares it.
    EXPECT_EQ(GetScene().FindByName("tile"), nullptr);
}

TEST_F(MenuWidgetsTest, APillIsAsWideAsItsTextPlusTheOffset) {
    QQuickItem* pill = MakeInjected("Pill", R"(
import QtQuick
import Matinee
Item {
    SetTagPanelWidth { backgroundImage: back; tagText: text }
    Rectangle { id: back; objectName: "back"; width: 10; height: 72 }
    Item { id: text; width: 64; height: 40 }
}
)");
    FindComponent<SetTagPanelWidth>(pill)->ChangeWidth();
    auto* back = GetScene().FindByName("back");
    // The text is 64 wide and the source sets no offset, so the widget's own offset of 30 gives
    // 94. The height stays as it was.
    EXPECT_EQ(back->width(), 94);
    EXPECT_EQ(back->height(), 72);
}

TEST_F(MenuWidgetsTest, ABalancePanelIsFittedShortlyAfterItShowsAndAfterTheShopClosesOrSells) {
    MakeInjected("Balance", R"(
import QtQuick
import Matinee
Item {
    SetFlexiblePanelWidth { backgroundImage: back; textGO: text; offset: 40 }
    Rectangle { id: back; objectName: "back"; width: 10; height: 80 }
    Item { id: text; objectName: "text"; width: 100; height: 40 }
}
)");
    auto* back = GetScene().FindByName("back");
    auto* text = GetScene().FindByName("text");
    Step(0.001);
    EXPECT_EQ(back->width(), 10) << "the text is measured a moment later";
    // Now 0.012 s have passed in all, and the panel takes the text's 100 plus the offset of 40.
    Step(0.011);
    EXPECT_EQ(back->width(), 140);

    text->setWidth(150);
    // The event starts the wait anew, after which the width is 150 + 40 = 190.
    shop->Raise(shop->bus.Get<monetization::ShopClosed>());
    Step(0.011);
    EXPECT_EQ(back->width(), 190);

    text->setWidth(60);
    shop->Raise(shop->bus.Get<monetization::ShopItemSuccessfullyPurchased>());
    // After 0.005 s the old width still stands. The next step brings the wait to 0.011 s, and the
    // panel becomes 60 + 40 = 100 wide.
    Step(0.005);
    EXPECT_EQ(back->width(), 190);
    Step(0.006);
    EXPECT_EQ(back->width(), 100);
    EXPECT_EQ(back->height(), 80);
}

TEST_F(MenuWidgetsTest, AnEpisodeCardSetUpAgainKeepsOneTapActionAndALockedOneHasNone) {
    OpenMainMenu("StorySchool");
    NovelEpisodeView* card = nullptr;
    for (auto* candidate : GetScene().FindObjectsOfType<NovelEpisodeView>()) {
        if (candidate->EpisodeId() == "School_E1") {
            card = candidate;
        }
    }
    ASSERT_NE(card, nullptr);
    std::vector<std::string> taps;
    // Sets the same card up twice. If the second setup added its action instead of replacing the
    // first, one click would note two taps.
    for (int i = 0; i < 2; ++i) {
        card->Setup({}, "1", "Episodes/School_E1/Name", "15 min", "School_E1",
                    [&](const std::string& id) { taps.push_back(id); });
        card->ChangeView(true);
    }
    card->PlayButton()->click();
    EXPECT_THAT(taps, ::testing::ElementsAre("School_E1"));

    // Locking the card has to take away the action set up above, so the count stays at one.
    card->ChangeView(false);
    card->PlayButton()->click();
    EXPECT_EQ(taps.size(), 1U);
}

} // namespace
} // namespace menus::testing
