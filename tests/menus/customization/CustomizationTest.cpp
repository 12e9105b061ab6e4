/*
 * Opens the dressing room from a story script and plays it through taps, over the real rules
 * server, shop and script engine. The fixture builds a catalogue and a profile, starts the server
 * and the engine, binds the services into a container and makes the screen, which stays hidden.
 * ShowFor plays the script for a character. The tap helpers then find tabs and tiles by id, tap
 * them and settle, because loads, server events and scripts need several frames. Results are read
 * from the profile, the analytics, the action button and the looks of the tiles.
 */
#include "../../core/session/MemorySession.h"
#include "Economy.h"
#include "QuietUIService.h"
#include "WindowsFixture.h"
#include "base/Awaitables.h"
#include "core/assets/IAssetUnloader.h"
#include "core/windows/UIEvents.h"
#include "menus/customization/ConfirmationWindowView.h"
#include "menus/customization/CustomizationAssets.h"
#include "menus/customization/CustomizationTypes.h"
#include "menus/customization/IStoryScriptEngine.h"
#include "menus/customization/SelectButtonPriceElement.h"
#include "menus/customization/SelectSkinButton.h"
#include "menus/customization/SkinTypeUIElement.h"
#include "menus/customization/SkinUIElement.h"
#include "menus/customization/SkinUIPanel.h"
#include "monetization/tickets/IBuyCurrencyViewController.h"
#include "platform/assets/Sprite.h"
#include "platform/scene/Button.h"
#include "platform/scene/Label.h"
#include "platform/scene/Picture.h"
#include "platform/script/Engine.h"
#include "platform/script/testing/MemoryScripts.h"
#include "platform/script/testing/TranscriptStage.h"
#include "rules/server/MetaEvents.h"

#include <QPointer>
#include <QTest>
#include <QWindow>
#include <algorithm>

namespace menus::testing {
namespace {

using monetization::testing::Economy;
using rules::CurrencyId;
using State = SelectSkinButton::State;

/// Keeps what the screen records, so that nothing goes before the window does.
class KeepingUnloader final : public core::IAssetUnloader {
public:
    // Null assets are passed over. The others are held until this object goes, because Dispose
    // only counts its calls.
    void AddResource(std::shared_ptr<assets::Asset> asset) override {
        if (asset) {
            resources.push_back(std::move(asset));
        }
    }
    void AttachInstance(QQuickItem* instance) override {
        // Throws before the instance is noted, and only for items that carry a skin tile, so tabs
        // and other parts are never refused. With tilesToRefuse at 1, the first tile fails and
        // those after it go through.
        if (tilesToRefuse > 0 && scene::FindComponent<SkinUIElement>(instance) != nullptr) {
            --tilesToRefuse;
            throw std::runtime_error("the tile is refused");
        }
        instances.push_back(instance);
    }
    void Dispose() override { ++disposed; }

    std::vector<std::shared_ptr<assets::Asset>> resources;
    // A QPointer turns null when its item is destroyed, so the list never holds a dangling
    // pointer.
    std::vector<QPointer<QQuickItem>> instances;
    int disposed = 0;
    int tilesToRefuse = 0; ///< the next tiles made fail, as a tile whose making goes wrong
};

/// Counts the customisation events.
class CountingUIService final : public core::testing::QuietUIService {
public:
    // Ends at once, so the screen does not wait for the event. The count tells how many builds
    // reached the point of announcing the window.
    base::Task<> CustomizationWindowShownRaiseEvent() override {
        ++shown;
        co_return;
    }
    base::Task<> CustomizationWindowHiddenRaiseEvent() override {
        ++hidden;
        co_return;
    }

    int shown = 0;
    int hidden = 0;
};

// Counts how often the window is asked for and shows nothing.
class CountingBuyCurrency final : public monetization::IBuyCurrencyViewController {
public:
    base::Task<> Show(base::CancellationToken) override {
        ++opened;
        co_return;
    }
    int opened = 0;
};

/// The fixture's engine while it runs; none once the test ends the story.
class RunningEngine final : public IStoryScriptEngine {
public:
    // Keeps a reference to the fixture's unique_ptr, not the engine's address. After
    // engine.reset() the next call to Engine() gives null, which is how a screen learns that its
    // story has ended. The unique_ptr itself must outlive this object.
    explicit RunningEngine(const std::unique_ptr<script::Engine>& engine) : _engine(engine) {}
    script::Engine* Engine() override { return _engine.get(); }

private:
    const std::unique_ptr<script::Engine>& _engine;
};

/// The real "CustomizationUI" template over the real rules server and shop, shown by a story script of the test.
/// What a character on stage has on, as it follows the server's skin events: a preview replaces the look of its
/// type until a skin type is picked, which puts the applied skins back on.
class Stage final : public base::Listener {
public:
    explicit Stage(rules::IServer& server) {
        server.Subscribe<rules::SkinChangedEvent>(
            *this, [this](rules::SkinChangedEvent& event) { previews.push_back(event.skinId); });
        server.Subscribe<rules::SkinCategoryChangedEvent>(
            *this, [this](rules::SkinCategoryChangedEvent&) { previews.clear(); });
    }
    // Skins tried on since the last change of type, the latest at the back. Empty means that the
    // character wears just the applied skins.
    std::vector<std::string> previews;
};

// Sets up the whole dressing room for each test and offers helpers that see only what a player
// would see. Tests change the catalogue or the panel's properties before ShowFor, as the tabs and
// tiles are built on showing.
class CustomizationTest : public core::testing::WindowsFixture {
protected:
    CustomizationTest() {
        // A static local, so the types are registered once in the process although each test makes
        // its own fixture.
        static const bool registered = [] {
            CustomizationTypes::Register();
            return true;
        }();
        (void)registered;
        BuildCatalogue();
        economy.profiles.saved.clear();
        // The catalogue and the stored profile are in place before Start, so the server starts
        // from this player.
        economy.profiles.stored = StartingProfile();
        economy.Start();
        economy.iap->Initialize(); // store prices come from the store once it has its catalogue

        // The options hold plain pointers to the stage and the scripts. Both are declared before
        // the engine and so outlive it.
        engineOptions.stage = &stage;
        engineOptions.scripts = &scripts;
        engineOptions.saveFolder = folder.path().toStdString() + "/slots";
        // Makes the dressing room known to the engine by the name under which the tests fetch it
        // from engine->UI().
        engineOptions.windows = {SkinUIPanel::UIName};
        // The script shows the room and stops. The line "All set." comes after the label
        // customizationEnd, so it reaches the transcript only when the screen sends the story on.
        scripts.Add("Story", "@showUI CustomizationUI\n@stop\n# customizationEnd\nAll set.\n");
        engine = std::make_unique<script::Engine>(engineOptions);
        auto start = engine->Start();
        Frames(1);
        EXPECT_TRUE(start.IsDone());

        // The bindings come before the screen, because Instantiate is handed the container to
        // build it with.
        container.BindInstance<rules::IServer>(std::static_pointer_cast<rules::IServer>(economy.server))
            .BindInstance<core::IAssetUnloader>(unloader)
            .BindInstance<monetization::IShopController>(
                std::static_pointer_cast<monetization::IShopController>(economy.shop))
            .BindInstance<core::IUIService>(ui)
            .BindInstance<core::IGameSessionService>(session)
            .BindInstance<monetization::IBuyCurrencyViewController>(buyCurrency)
            .BindInstance<core::IAnalyticsService>(std::static_pointer_cast<core::IAnalyticsService>(economy.analytics))
            .BindInstance<assets::AssetSystem>(static_cast<assets::AssetSystem&>(assetSystem))
            .BindInstance<IStoryScriptEngine>(std::make_shared<RunningEngine>(engine));
        screen = GetScene().Instantiate(LoadTemplate(SkinUIPanel::UIName)->Component(),
                                        GetCanvas().LayerItem(scene::Layer::Windows), container);
        GetCanvas().Place(screen, scene::Layer::Windows);
        // The panel sits inside the template. The tests reach its parts through its properties,
        // see Field.
        panel = screen->findChild<SkinUIPanel*>();
        Settle();
    }
    ~CustomizationTest() override {
        // The engine ends first, and two frames run while the screen and the services still exist,
        // so what its end sets off can play out.
        engine.reset();
        Frames(2);
    }

    void BuildCatalogue() {
        auto& catalogue = economy.catalogue;
        // Hair and Accessory share priority 0 and Outfit has 1, though Outfit is added before
        // Accessory. The tabs must come out as Hair, Accessory, Outfit.
        AddType("Hair", "SkinTypeHairIcon", 0);
        AddType("Outfit", "SkinTypeOutfitIcon", 1);
        AddType("Accessory", "SkinTypeAccessoryIcon", 0);
        // Catalogue order differs from display order: the tiles sort by "order".
        AddSkin("KQ_Hair_Curls", "KQ", "Hair", 1, "");
        AddSkin("KQ_Hair_Bob", "KQ", "Hair", 2, "skin_bob");
        AddSkin("KQ_Hair_Ponytail", "KQ", "Hair", 0, "");
        // Shares order 1 with the curls. The profile does not own it and no shop item is made for
        // it below.
        AddSkin("KQ_Hair_Shaved", "KQ", "Hair", 1, "");
        AddSkin("KQ_Outfit_Casual", "KQ", "Outfit", 0, "");
        AddSkin("KQ_Outfit_Gala", "KQ", "Outfit", 1, "skin_gala");
        AddSkin("KQ_Outfit_Uniform", "KQ", "Outfit", 2, "");
        AddSkin("KQ_Accessory_Glasses", "KQ", "Accessory", 0, "skin_glasses");
        // A second character with a single skin, for the tests that switch between characters.
        AddSkin("Dee_Accessory_Hoops", "Dee", "Accessory", 0, "");
        // Three ways to pay: 40 of the soft currency, 3 of the hard one, and a store product for
        // the gala outfit, which has no currency of its own.
        catalogue.ShopItem("skin_bob", "KQ_Hair_Bob", CurrencyId::Soft, 40);
        catalogue.ShopItem("skin_glasses", "KQ_Accessory_Glasses", CurrencyId::Hard, 3);
        catalogue.ShopItem("skin_gala", "KQ_Outfit_Gala", CurrencyId::None, 0, "popcorn");
        // A store grant goes to the first shop item of its product: the dressing room sells the skin, not the pack.
        catalogue.config.shopItems.Remove("popcorn_pack");
        catalogue.config.products.At("popcorn").price = "0.99";
        catalogue.config.products.At("popcorn").googlePlay = "g.popcorn";
        catalogue.config.products.At("popcorn").appStore = "a.popcorn";
    }
    void AddType(const std::string& id, const std::string& image, std::int32_t priority) {
        protomodel::skin::SkinTypeConfig type;
        type.id = id;
        type.image = image;
        type.priority = priority;
        economy.catalogue.config.skinTypes.Add(id, type);
    }
    // Creates the skin first and then sets its order and image on the stored entry, as the helper
    // that creates it takes neither.
    void AddSkin(const std::string& id, const std::string& character, const std::string& type, std::int32_t order,
                 const std::string& shopItem) {
        economy.catalogue.Skin(id, character, type, false, shopItem);
        auto& skin = economy.catalogue.config.skins.At(id);
        skin.order = order;
        skin.image = id + "_Icon"; // the content has icons for most of them
    }
    static rules::Profile StartingProfile() {
        rules::Profile profile;
        // Key 1 is the soft balance the tests read. The bob for 40 leaves 60 of these 100. The
        // other balance starts at 0.
        profile.currencies.Add(1, 100);
        profile.currencies.Add(2, 0);
        profile.dailyRewardInfo.emplace();
        profile.inventory.emplace();
        protomodel::skin::SkinCollection owned;
        // The bob, the shaved hair, the gala outfit and the glasses are missing here, so the tests
        // can try skins the player does not own.
        owned.skins = {"KQ_Hair_Ponytail", "KQ_Hair_Curls", "KQ_Outfit_Casual", "KQ_Outfit_Uniform"};
        profile.inventory->availableSkins.Add("KQ", owned);
        protomodel::skin::SkinCollection dee;
        dee.skins = {"Dee_Accessory_Hoops"};
        profile.inventory->availableSkins.Add("Dee", dee);
        protomodel::skin::AppliedSkinCollection applied;
        // The applied hair has order 1, yet its tile must come before the ponytail with order 0.
        applied.skins.Add("Hair", "KQ_Hair_Curls");
        applied.skins.Add("Outfit", "KQ_Outfit_Casual");
        applied.skins.Add("Accessory", "");
        profile.appliedSkins.Add("KQ", applied);
        return profile;
    }

    // Advances the scene alone, by sixtieths of a second. Unlike Settle it does not wait for loads
    // or move the server on.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            Step(1.0 / 60);
        }
    }
    /// Lets loads, the server's events and the scripts run their course.
    void Settle() {
        for (int i = 0; i < 30; ++i) {
            // Each round turns the loops that depend on each other: Qt's events, work posted to
            // the main loop, the server's frame and the scene's frame. A result from one can so
            // start work in the next. Thirty rounds make half a second of scene time.
            QTest::qWait(2);
            base::MainLoop::Main().Drain();
            economy.Frames(1);
            Step(1.0 / 60);
        }
    }
    void ShowFor(const std::string& characterId) {
        // The variable is set before the script runs, as the panel reads from it whom to dress
        // when it is shown. The play task is kept alive while the loops settle. It is not checked,
        // since the script stops at the open window.
        engine->GetVariables().Set(SkinUIPanel::CharacterVariable, script::Value(characterId));
        auto play = engine->MainPlayer().PreloadAndPlay("Story");
        Settle();
    }
    void ShowAgain(const std::string& characterId) {
        // Hides and shows the window directly, without the script. The variable changes while the
        // window is hidden, so the panel finds the new character when it is shown.
        engine->UI().Get(SkinUIPanel::UIName).Hide();
        engine->GetVariables().Set(SkinUIPanel::CharacterVariable, script::Value(characterId));
        engine->UI().Get(SkinUIPanel::UIName).Show();
        Settle();
    }

    // Reads a part of the panel through its QML property. An unknown name or a part of another
    // type gives null.
    template <typename T> T* Field(const char* name) const { return panel->property(name).value<T*>(); }
    SelectSkinButton* Action() const { return Field<SelectSkinButton>("selectButton"); }

    /// The visible children of a container, front to back, as the ids of their components.
    template <typename T, typename Id> std::vector<std::string> Shown(const char* container, Id id) const {
        std::vector<std::string> ids;
        for (QQuickItem* child : Field<QQuickItem>(container)->childItems()) {
            // Elements made earlier can stay in the container as hidden children, so only the
            // visible ones count.
            if (auto* component = scene::FindComponent<T>(child); component != nullptr && child->isVisible()) {
                ids.push_back(id(*component));
            }
        }
        return ids;
    }
    std::vector<std::string> Tabs() const {
        return Shown<SkinTypeUIElement>("skinTypesContainer", [](const SkinTypeUIElement& t) { return t.Config().id; });
    }
    std::vector<std::string> Tiles() const {
        return Shown<SkinUIElement>("skinElementsContainer", [](const SkinUIElement& t) { return t.Config().id; });
    }
    // Finds the tile on show for a skin. The tile's type must be the open tab: otherwise this
    // reports a failure and gives null, and callers use the result at once.
    QQuickItem* TileItem(const std::string& skinId) const {
        for (QQuickItem* child : Field<QQuickItem>("skinElementsContainer")->childItems()) {
            auto* tile = scene::FindComponent<SkinUIElement>(child);
            if (tile != nullptr && child->isVisible() && tile->Config().id == skinId) {
                return child;
            }
        }
        ADD_FAILURE() << "no tile on show for " << skinId;
        return nullptr;
    }
    QQuickItem* TabItem(const std::string& typeId) const {
        for (QQuickItem* child : Field<QQuickItem>("skinTypesContainer")->childItems()) {
            auto* tab = scene::FindComponent<SkinTypeUIElement>(child);
            if (tab != nullptr && child->isVisible() && tab->Config().id == typeId) {
                return child;
            }
        }
        ADD_FAILURE() << "no tab on show for " << typeId;
        return nullptr;
    }
    /// Whether the tile's look of that kind (its coral ring, or its "worn" ribbon) shows.
    bool LookShows(const std::string& skinId, const QString& look) const {
        // Looks only at the tile's direct children. A name that none of them has gives false, just
        // as a hidden look does.
        for (QQuickItem* child : TileItem(skinId)->childItems()) {
            if (child->objectName() == look) {
                return child->isVisible();
            }
        }
        return false;
    }
    void TapTile(const std::string& skinId) {
        BringIntoView(*TileItem(skinId));
        // The tile is looked up again, since settling after a swipe may have changed the row.
        Tap(*TileItem(skinId));
        Settle();
    }
    /// Swipes the row of tiles sideways until the tile stands in the window, as a player would.
    void BringIntoView(const QQuickItem& tile) {
        QWindow& native = window->Native();
        // Ten swipes at most, so a tile that never comes into view cannot hold the test up.
        for (int swipe = 0; swipe < 10; ++swipe) {
            // The tile's centre counts, as that is where a tap has to land. Only its horizontal
            // place is checked.
            const QPointF centre = tile.mapToScene(QPointF(tile.width() / 2, tile.height() / 2));
            if (centre.x() > 0 && centre.x() < native.width()) {
                return;
            }
            const QPoint from(native.width() / 2, centre.toPoint().y());
            // Swipes against the tile's side by a third of the window. In a window 540 wide, a
            // tile off to the right makes the pointer go from x = 270 to x = 90.
            const QPoint to = from + QPoint(centre.x() > native.width() ? -native.width() / 3 : native.width() / 3, 0);
            QTest::mousePress(&native, Qt::LeftButton, {}, from);
            // Ten small moves with a frame after each, so the row sees a drag and not a jump.
            for (int move = 1; move <= 10; ++move) {
                QTest::mouseMove(&native, from + (to - from) * move / 10, 16);
                Step();
            }
            QTest::mouseMove(&native, to, 300); // held still, so the row does not flick on
            QTest::mouseRelease(&native, Qt::LeftButton, {}, to, 16);
            Settle();
        }
    }
    void TapTab(const std::string& typeId) {
        Tap(*TabItem(typeId));
        Settle();
    }
    void TapAction() {
        Tap(*ActionButton());
        Settle();
    }
    scene::Button* ActionButton() const { return Action()->property("button").value<scene::Button*>(); }
    QString ActionText() const {
        // The button has two looks, each with its own label. The one with the image shows for a
        // purchase, so its visibility decides which text to read.
        const bool buy = Action()->property("buttonWithImage").value<QQuickItem*>()->isVisible();
        return Action()
            ->property(buy ? "buttonWithImageText" : "buttonWithoutImageText")
            .value<scene::Label*>()
            ->Text();
    }
    SelectButtonPriceElement* Price() const { return Action()->property("price").value<SelectButtonPriceElement*>(); }
    // The pointer is read without a check, so the profile needs a Hair entry, which
    // StartingProfile adds.
    std::string AppliedHair() const { return *economy.server->Profile()->appliedSkins.At("KQ").skins.TryGet("Hair"); }

    Economy economy;
    script::testing::TranscriptStage stage;
    script::testing::MemoryScripts scripts;
    script::EngineOptions engineOptions;
    std::unique_ptr<script::Engine> engine;
    base::Container container;
    std::shared_ptr<KeepingUnloader> unloader = std::make_shared<KeepingUnloader>();
    std::shared_ptr<CountingUIService> ui = std::make_shared<CountingUIService>();
    std::shared_ptr<CountingBuyCurrency> buyCurrency = std::make_shared<CountingBuyCurrency>();
    std::shared_ptr<core::testing::MemorySession> session =
        std::make_shared<core::testing::MemorySession>("StorySchool", "School_E1_Part1", "School_E1");
    // Turns null when a test destroys the screen to make another one.
    QPointer<QQuickItem> screen;
    // Points into the screen and does not follow its destruction. Field and the helpers built on
    // it read through it, so a test that makes a new screen has to set it again before using them.
    SkinUIPanel* panel = nullptr;
};

TEST_F(CustomizationTest, ShowBuildsTabsByPriorityAndTilesAppliedFirstThenByOrder) {
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(Field<QQuickItem>("customizationPanel")->isVisible()) << "hidden until the story shows it";
    ShowFor("KQ");
    EXPECT_TRUE(Field<QQuickItem>("customizationPanel")->isVisible());
    EXPECT_EQ(Tabs(), (std::vector<std::string>{"Hair", "Accessory", "Outfit"})) << "equal priorities keep order";
    // The curls are applied and come first in spite of their order 1. The others follow by order:
    // ponytail 0, shaved 1, bob 2.
    EXPECT_EQ(Tiles(),
              (std::vector<std::string>{"KQ_Hair_Curls", "KQ_Hair_Ponytail", "KQ_Hair_Shaved", "KQ_Hair_Bob"}));
    EXPECT_EQ(ui->shown, 1);
    EXPECT_EQ(Action()->CurrentState(), State::Selected) << "the applied hair is selected";
    EXPECT_EQ(ActionText(), "Continue");
    SaveScreenshot("customization-browsing");

    TapTab("Accessory"); // its entry holds the empty text: nothing applied, nothing selected
    EXPECT_EQ(Tiles(), (std::vector<std::string>{"KQ_Accessory_Glasses"}));
    EXPECT_EQ(Action()->CurrentState(), State::Selected) << "the button stays on the skin selected before";
}

TEST_F(CustomizationTest, WhatTheScreenLoadedBeforehandComesAtOnceAndGoesBackWithTheScreen) {
    const std::string icon = "KQ_Hair_Bob_Icon";
    const auto sprite = assets::Sprite::StaticKind;
    // The fixture's own screen may hold the icon already, so the test compares with this count
    // instead of expecting fixed numbers.
    const int heldBefore = assetSystem.ReferenceCount(icon);
    // The no-op deleter lends the fixture's asset system without giving up ownership.
    auto loaded = std::make_shared<CustomizationAssets>(
        std::shared_ptr<assets::AssetSystem>(&assetSystem, [](assets::AssetSystem*) {}));
    // One call asks for the same icon twice and for one that does not exist, to check both sharing
    // and failure.
    auto prepared = loaded->Prepare({{icon, sprite}, {"NoSuchIcon", sprite}, {icon, sprite}});
    Settle();
    ASSERT_TRUE(prepared.IsDone());
    EXPECT_FALSE(prepared.IsFailed()) << "an asset that fails is left to whoever shows it";

    auto again = loaded->Load(icon, sprite);
    ASSERT_TRUE(again.IsDone()) << "handed out within the call";
    EXPECT_EQ(again.Result()->Address(), icon);
    EXPECT_EQ(assetSystem.ReferenceCount(icon), heldBefore + 1) << "two loads side by side hold it once";

    // Dropping the object gives back its one hold. The release may take a few frames, hence the
    // Settle.
    loaded.reset();
    Settle();
    EXPECT_EQ(assetSystem.ReferenceCount(icon), heldBefore);
}

TEST_F(CustomizationTest, ActionButtonShowsWhatCanBeDoneWithTheSelectedSkin) {
    ShowFor("KQ");
    struct Case {
        const char* type;
        const char* skin;
        State state;
        QString label;
        QString price;  // empty: the plain look
        bool priceIcon; // a currency icon beside the price
    };
    // Asks the shop for the price, so the expected text follows the store's currency and format.
    // The word "store" in the table below is a marker that is replaced with it.
    const auto storePrice = [&] {
        const auto price = economy.shop->GetPrice("skin_gala");
        return QString::fromStdString(price.currencyCode + " " + price.text);
    };
    // Ponytail: owned but not worn, so it can be put on. Bob and glasses: sold for a currency, so
    // the price has an icon. Gala outfit: sold by the store, so the price has none. Casual outfit:
    // worn already, so the button only continues.
    const Case cases[] = {
        {"Hair", "KQ_Hair_Ponytail", State::Select, "Wear it", "", false},
        {"Hair", "KQ_Hair_Bob", State::Buy, "Buy", "40", true},
        {"Outfit", "KQ_Outfit_Gala", State::Buy, "Buy", "store", false},
        {"Accessory", "KQ_Accessory_Glasses", State::Buy, "Buy", "3", true},
        {"Outfit", "KQ_Outfit_Casual", State::Selected, "Continue", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.skin);
        // Opens the tab first, since tiles exist on show only for the open type. Nothing is bought
        // or worn in the loop, so no case changes the next.
        TapTab(c.type);
        TapTile(c.skin);
        EXPECT_TRUE(LookShows(c.skin, "ring"));
        EXPECT_EQ(Action()->CurrentState(), c.state);
        EXPECT_EQ(ActionText(), c.label);
        if (!c.price.isEmpty()) {
            EXPECT_EQ(Price()->property("priceText").value<scene::Label*>()->Text(),
                      c.price == "store" ? storePrice() : c.price);
            EXPECT_EQ(Price()->property("priceImage").value<scene::Picture*>()->isVisible(), c.priceIcon);
            SaveScreenshot(QStringLiteral("customization-buy-") + QString::fromUtf8(c.skin));
        }
    }
}

TEST_F(CustomizationTest, NotAvailableSkinDisablesTheButtonAndAPressDoesNothing) {
    economy.catalogue.config.skins.At("KQ_Hair_Shaved").shopItem = "";
    ShowFor("KQ");
    // The profile does not own this skin and BuildCatalogue makes no shop item for it, so it can
    // be neither worn nor bought.
    TapTile("KQ_Hair_Shaved");
    EXPECT_EQ(Action()->CurrentState(), State::NotAvailable);
    EXPECT_EQ(ActionText(), "Not available");
    EXPECT_FALSE(ActionButton()->IsInteractable());
    // The tap goes to the disabled button as a player's would, and both the profile and the
    // analytics must stay as they were.
    TapAction();
    EXPECT_EQ(AppliedHair(), "KQ_Hair_Curls");
    EXPECT_TRUE(economy.analytics->events.empty());
}

TEST_F(CustomizationTest, WearingAnOwnedSkinAppliesItMarksTheTileAndReports) {
    ShowFor("KQ");
    EXPECT_TRUE(LookShows("KQ_Hair_Curls", "worn"));
    TapTile("KQ_Hair_Ponytail");
    TapAction();
    EXPECT_EQ(AppliedHair(), "KQ_Hair_Ponytail");
    EXPECT_EQ(Action()->CurrentState(), State::Selected);
    EXPECT_TRUE(LookShows("KQ_Hair_Ponytail", "worn"));
    // The ribbon moves: wearing one hair takes it from the tile worn before.
    EXPECT_FALSE(LookShows("KQ_Hair_Curls", "worn"));
    ASSERT_EQ(economy.analytics->Names(), std::vector<std::string>{"SkinApplied"});
    EXPECT_EQ(economy.analytics->events[0].parameters,
              (std::vector<std::string>{"StoryId=StorySchool", "EpisodeId=School_E1", "Label=KQ_Hair_Ponytail"}));
}

TEST_F(CustomizationTest, BuyingForCurrencyAppliesBeforeItReportsThePurchase) {
    ShowFor("KQ");
    TapTile("KQ_Hair_Bob");
    // The answer to the coming confirmation. It has to be queued before the tap, because the
    // question is asked while TapAction settles.
    economy.ui->confirmations = {true};
    TapAction();
    // The 100 at the start less the bob's price of 40.
    EXPECT_EQ(economy.Balance(CurrencyId::Soft), 60);
    EXPECT_EQ(AppliedHair(), "KQ_Hair_Bob");
    EXPECT_EQ(Action()->CurrentState(), State::Selected);
    EXPECT_TRUE(LookShows("KQ_Hair_Bob", "worn"));
    const auto names = economy.analytics->Names();
    const auto applied = std::ranges::find(names, "SkinApplied");
    const auto purchased = std::ranges::find(names, "SkinPurchased");
    // Both must be found before their positions are compared, since end() would make the
    // comparison meaningless.
    ASSERT_NE(applied, names.end());
    ASSERT_NE(purchased, names.end());
    // The names stand in the order of sending, so the smaller iterator is the earlier event.
    EXPECT_LT(applied, purchased);
    EXPECT_EQ(buyCurrency->opened, 0);
}

TEST_F(CustomizationTest, AStoreGrantWearsTheBoughtSkinEvenWhenAnotherTileWasPickedMeanwhile) {
    ShowFor("KQ");
    TapTab("Outfit");
    TapTile("KQ_Outfit_Gala");
    Tap(*ActionButton()); // the store asks the player on the next frame
    // Nothing has settled since the tap on the button, so this tile is picked while the purchase
    // is pending. The Settle inside TapTile then lets the store's grant arrive.
    TapTile("KQ_Outfit_Uniform");
    EXPECT_EQ(economy.server->Profile()->appliedSkins.At("KQ").skins.At("Outfit"), "KQ_Outfit_Gala");
    EXPECT_TRUE(LookShows("KQ_Outfit_Gala", "worn"));
    EXPECT_FALSE(LookShows("KQ_Outfit_Uniform", "worn"));
    EXPECT_EQ(Action()->CurrentState(), State::Select) << "the button still stands for the tile picked last";
    const auto& events = economy.analytics->events;
    const auto applied = std::ranges::find_if(events, [](const auto& event) { return event.name == "SkinApplied"; });
    ASSERT_NE(applied, events.end());
    // The label is the last parameter. It must name the skin that was bought, not the one selected
    // when the grant came.
    EXPECT_EQ(applied->parameters.back(), "Label=KQ_Outfit_Gala");
}

TEST_F(CustomizationTest, DecliningTheConfirmationOpensTheBuyCurrencyWindowAndReportsNothing) {
    ShowFor("KQ");
    TapTile("KQ_Hair_Bob");
    // Declines the purchase.
    economy.ui->confirmations = {false};
    TapAction();
    EXPECT_EQ(buyCurrency->opened, 1);
    EXPECT_EQ(economy.Balance(CurrencyId::Soft), 100);
    EXPECT_EQ(AppliedHair(), "KQ_Hair_Curls");
    // The bob stays selected and unbought, so the button still offers it.
    EXPECT_EQ(Action()->CurrentState(), State::Buy);
    const auto names = economy.analytics->Names();
    // The two counts are added, so zero means that neither event was sent.
    EXPECT_EQ(std::ranges::count(names, "SkinApplied") + std::ranges::count(names, "SkinPurchased"), 0);
}

TEST_F(CustomizationTest, ContinueAsksFirstCancelGoesBackAndConfirmSendsTheStoryOn) {
    ShowFor("KQ");
    auto* confirmation = Field<ConfirmationWindowView>("confirmationPanel");
    auto* browsing = Field<QQuickItem>("customizationPanel");
    // The first of two ways to continue. The second, further down, is the action button while the
    // worn skin is selected.
    Tap(*Field<scene::Button>("continueButton"));
    Settle();
    EXPECT_FALSE(browsing->isVisible());
    EXPECT_TRUE(confirmation->Object()->isVisible());
    EXPECT_EQ(confirmation->property("messageText").value<scene::Label*>()->Text(),
              "Your look is set. You can change it again the next time the dressing room opens.");
    SaveScreenshot("customization-confirmation");

    Tap(*confirmation->property("cancelButton").value<scene::Button*>());
    // After a cancel the room has to be usable again, which the tap on the action button below
    // relies on.
    Settle();
    EXPECT_TRUE(browsing->isVisible());
    EXPECT_FALSE(confirmation->Object()->isVisible());

    TapAction(); // the applied skin is selected: the action button continues too
    EXPECT_TRUE(confirmation->Object()->isVisible());
    Tap(*confirmation->property("confirmationButton").value<scene::Button*>());
    Settle();
    EXPECT_FALSE(confirmation->Object()->isVisible());
    EXPECT_FALSE(browsing->isVisible());
    // One event for the whole visit: the cancelled attempt before it must not have raised any.
    EXPECT_EQ(ui->hidden, 1);
    const auto& lines = stage.GetTranscript().Lines();
    // Searches within the lines, so whatever else the transcript puts on a line does not matter.
    EXPECT_TRUE(std::ranges::any_of(lines, [](const std::string& line) {
        return line.find("All set.") != std::string::npos;
    })) << "the story goes on at its label customizationEnd";
}

TEST_F(CustomizationTest, OnlyWhatIsWornLeavesTheRoomAndALookTriedOnIsTriedOnAgainOnReturn) {
    // Listens from before the room opens, so it sees the first preview too.
    Stage onStage(*economy.server);
    ShowFor("KQ");
    TapTile("KQ_Hair_Bob"); // not bought
    ASSERT_FALSE(onStage.previews.empty());
    EXPECT_EQ(onStage.previews.back(), "KQ_Hair_Bob");
    Tap(*Field<scene::Button>("continueButton"));
    Settle();
    Tap(*Field<ConfirmationWindowView>("confirmationPanel")->property("confirmationButton").value<scene::Button*>());
    Settle();
    // Leaving makes the server announce a change of type, which empties the list, so the character
    // is back in the applied curls.
    EXPECT_TRUE(onStage.previews.empty()) << "the look tried on and not bought stays in the room";
    EXPECT_EQ(AppliedHair(), "KQ_Hair_Curls");

    // The tile stayed selected while the window was hidden. Showing it must send the preview
    // again, as the stage dropped it on leaving.
    ShowAgain("KQ");
    ASSERT_FALSE(onStage.previews.empty()) << "the tile left selected is tried on again";
    EXPECT_EQ(onStage.previews.back(), "KQ_Hair_Bob");
    EXPECT_TRUE(LookShows("KQ_Hair_Bob", "ring"));

    engine->UI().Get(SkinUIPanel::UIName).Hide(); // the story takes the room away without a confirmation
    Settle();
    // Hiding without a confirmation has to put the applied look back just as a confirmed exit
    // does.
    EXPECT_TRUE(onStage.previews.empty());
}

TEST_F(CustomizationTest, ShownAgainTheScreenKeepsItsCharacterOrRebuildsForAnotherOne) {
    ShowFor("KQ");
    // Leaves the default tab, so that the check after ShowAgain can tell a kept screen from one
    // rebuilt on Hair.
    TapTab("Outfit");
    ShowAgain("KQ");
    EXPECT_EQ(ui->shown, 1) << "the same character: no rebuild";
    EXPECT_EQ(Tiles(), (std::vector<std::string>{"KQ_Outfit_Casual", "KQ_Outfit_Gala", "KQ_Outfit_Uniform"}));

    ShowAgain("Dee");
    EXPECT_EQ(ui->shown, 2);
    // The other types have no skin for this character, so the tabs built for KQ must not show.
    EXPECT_EQ(Tabs(), std::vector<std::string>{"Accessory"}) << "only the character's own tabs";
    EXPECT_EQ(Tiles(), std::vector<std::string>{"Dee_Accessory_Hoops"});
    SaveScreenshot("customization-other-character");

    // Another change of character builds anew, so the room opens on Hair and no longer on the
    // Outfit tab chosen before.
    ShowAgain("KQ");
    EXPECT_EQ(Tabs(), (std::vector<std::string>{"Hair", "Accessory", "Outfit"}));
    EXPECT_EQ(Tiles(),
              (std::vector<std::string>{"KQ_Hair_Curls", "KQ_Hair_Ponytail", "KQ_Hair_Shaved", "KQ_Hair_Bob"}));
}

TEST_F(CustomizationTest, BuildsAskedForWhileOneRunsFollowItOneAfterTheOther) {
    ShowFor("KQ");
    // Counts the hidden children as well, unlike Tabs(), so a tab made twice would show up here
    // even when it is not visible.
    const std::size_t tabsMade = Field<QQuickItem>("skinTypesContainer")->childItems().size();
    auto first = panel->Show("Dee");
    auto second = panel->Show("KQ"); // asked for while the first still waits for its loads
    Settle();
    EXPECT_TRUE(first.IsDone());
    EXPECT_TRUE(second.IsDone());
    EXPECT_EQ(Field<QQuickItem>("skinTypesContainer")->childItems().size(), tabsMade) << "no tab made twice";
    // The build asked for last decides what is on show, so nothing of Dee's may be left.
    EXPECT_EQ(Tabs(), (std::vector<std::string>{"Hair", "Accessory", "Outfit"}));
    EXPECT_EQ(Tiles(),
              (std::vector<std::string>{"KQ_Hair_Curls", "KQ_Hair_Ponytail", "KQ_Hair_Shaved", "KQ_Hair_Bob"}));
}

TEST_F(CustomizationTest, ATabTemplateThatCannotLoadLeavesTheTabsOutAndTheScreenStillOpens) {
    panel->setProperty("skinTypeElementTemplate", QStringLiteral("NoSuchTab"));
    ShowFor("KQ");
    EXPECT_TRUE(Tabs().empty());
    // Without tabs no type gets selected, so there are no tiles either.
    EXPECT_TRUE(Tiles().empty());
    EXPECT_EQ(ui->shown, 1) << "the build goes on to its end";
    EXPECT_TRUE(Field<QQuickItem>("customizationPanel")->isVisible());
}

TEST_F(CustomizationTest, ATileThatFailsWhileOthersStillLoadStopsTheBuildAndLetsThemFinish) {
    // A screen that could not load its tile template beforehand loads it for each tile, side by side.
    GetScene().Destroy(screen.data());
    Frames(2);
    // A second screen in place of the one just destroyed. The panel is set to it, so the helpers
    // read the new one.
    QPointer<QQuickItem> other = GetScene().Instantiate(LoadTemplate(SkinUIPanel::UIName)->Component(),
                                                        GetCanvas().LayerItem(scene::Layer::Windows), container);
    panel = other->findChild<SkinUIPanel*>();
    // An unknown template name while the screen loads ahead, so the tile template is not there
    // beforehand. The real name is put back after that, and each tile then has to load it while
    // the room is being built.
    panel->setProperty("skinElementTemplate", QStringLiteral("NoSuchTile"));
    Settle();
    panel->setProperty("skinElementTemplate", QStringLiteral("CustomizationSkinTile"));
    // Refuses one tile. The worn curls come first in the row and are the one that is lost, while
    // the three other hair tiles are still loading.
    unloader->tilesToRefuse = 1;
    ShowFor("KQ");
    EXPECT_EQ(Tabs(), (std::vector<std::string>{"Hair", "Accessory", "Outfit"}));
    std::vector<std::string> made = Tiles();
    std::erase(made, std::string()); // the refused one never got its skin
    // Sorted, because the tiles' order in the row is not what this test is about.
    std::ranges::sort(made);
    EXPECT_EQ(made, (std::vector<std::string>{"KQ_Hair_Bob", "KQ_Hair_Ponytail", "KQ_Hair_Shaved"}))
        << "the tiles still loading when the first failed are made all the same";
    EXPECT_EQ(ui->shown, 0) << "the failed build reports no shown window";
    // The fixture does not know this screen, so the test takes it down itself while the services
    // are still there.
    GetScene().Destroy(other.data());
    Frames(1);
}

TEST_F(CustomizationTest, AStoryThatEndsWhileTheScreenLoadsLeavesItsGoneWindowAlone) {
    GetScene().Destroy(screen.data()); // with it go the pictures it held, so a new screen has to read them again
    Frames(2);
    engine->UI().Get(SkinUIPanel::UIName).Show(); // shown before the screen starts: it builds once its loads are in
    QPointer<QQuickItem> late = GetScene().Instantiate(LoadTemplate(SkinUIPanel::UIName)->Component(),
                                                       GetCanvas().LayerItem(scene::Layer::Windows), container);
    auto* latePanel = late->findChild<SkinUIPanel*>();
    // The story ends, and its windows with it, at the end of the frame in which the screen starts its loads.
    base::FrameClock::Main().AtEndOfFrame([this] { engine.reset(); });
    Frames(1);
    // Makes sure the story really ended in that frame, before the loads finish during Settle.
    ASSERT_EQ(engine, nullptr);
    Settle();
    // Read from the new panel directly, because the fixture's panel pointer belonged to the
    // destroyed screen.
    EXPECT_FALSE(latePanel->property("customizationPanel").value<QQuickItem*>()->isVisible())
        << "a screen whose story has ended shows nothing";
    GetScene().Destroy(late.data());
    Frames(1);
}

// Pictures of the dressing room at each screen size and in each language, for looking at by eye: run by hand with
// --gtest_also_run_disabled_tests and MATINEE_SCREENSHOT_DIR set.
TEST_F(CustomizationTest, DISABLED_PicturesAtEverySizeAndLanguage) {
    ShowFor("KQ");
    for (const QSize size : {QSize(540, 960), QSize(450, 1000), QSize(768, 1024)}) {
        window->Native().resize(size);
        for (const char* language : {"en", "es"}) {
            terms->SetLanguage(QString::fromLatin1(language));
            // Labels already on screen take the new language only after this call, so it follows
            // each change.
            GetScene().RefreshTerms();
            Settle();
            // Gives, for example, "customization-en-540x960-", to which each picture adds its own
            // ending.
            const QString name = QStringLiteral("customization-%1-%2x%3-")
                                     .arg(QString::fromLatin1(language))
                                     .arg(size.width())
                                     .arg(size.height());
            TapTile("KQ_Hair_Bob");
            SaveScreenshot(name + QStringLiteral("buy"));
            TapTab("Accessory");
            TapTile("KQ_Accessory_Glasses");
            SaveScreenshot(name + QStringLiteral("buy-tickets"));
            TapTab("Hair");
            // The worn hair is selected again, so this picture shows the button as it is when
            // there is nothing to buy.
            TapTile("KQ_Hair_Curls");
            SaveScreenshot(name + QStringLiteral("browsing"));
            Tap(*Field<scene::Button>("continueButton"));
            Settle();
            SaveScreenshot(name + QStringLiteral("confirmation"));
            // Cancels to return to the tiles, because the next round starts by tapping one.
            Tap(*Field<ConfirmationWindowView>("confirmationPanel")->property("cancelButton").value<scene::Button*>());
            Settle();
        }
    }
}

} // namespace
} // namespace menus::testing
