/*
 * Runs the window service over real window templates and checks what appears on screen, what each
 * task answers and when templates are released. The fixture makes the service through a container,
 * with an asset provider that can serve extra templates or refuse addresses and analytics that
 * record what is sent. Helpers open a window and turn the loop until its view is there, after
 * which tests tap buttons and step the clock. Several tests depend on one rule: a release takes
 * every window the service has recorded, so windows opened earlier can vanish with it.
 */
#include "core/windows/UIService.h"

#include "FakeShopView.h"
#include "QtPrinters.h"
#include "WindowsFixture.h"
#include "core/assets/AssetUnloader.h"
#include "core/windows/AlertWindowView.h"
#include "core/windows/InGameNotificationView.h"
#include "core/windows/PurchaseConfirmationWindowView.h"
#include "platform/scene/Button.h"
#include "platform/scene/Label.h"
#include "platform/scene/Picture.h"
#include "platform/scene/QmlTypes.h"
#include "rules/items/CurrencyItem.h"

#include <QPointer>

namespace core::testing {
namespace {

using namespace std::chrono_literals;
using protomodel::Common::CurrencyId;

/// Awaits a task for its failure only.
template <typename T> base::Task<> Ignore(base::Task<T> task) {
    // Drops the value but lets an exception through, so tasks of different result types fit into
    // one table of functions.
    co_await std::move(task);
}

/// The service as the game's container makes it, over the real window templates.
class UIServiceTest : public WindowsFixture {
protected:
    UIServiceTest() : provider(std::make_shared<TestAssetProvider>(assetSystem)) {
        // QML types are registered per process, while this constructor runs for each test.
        static const bool registered = [] {
            scene::QmlTypes::RegisterComponent<FakeShopView>("FakeShopView");
            return true;
        }();
        (void)registered;
        // The service's dependencies are bound first, so that they are all there when Resolve
        // makes it.
        container.BindInstance<IAssetProvider>(provider);
        container.Bind<IAssetUnloader, AssetUnloader>(base::Container::Lifetime::PerInjection);
        container.BindInstance<IAnalyticsService>(analytics);
        container.BindInstance<scene::Window>(*window);
        container.Bind<IUIService, UIService>();
        service = container.Resolve<IUIService>();
    }

    /// The views of one kind on screen now.
    template <typename View> std::vector<View*> Shown() { return GetScene().FindObjectsOfType<View>(); }
    template <typename View> View* TheOne() {
        const auto shown = Shown<View>();
        // An EXPECT and not an ASSERT, as the function has to return a value. With no view it
        // answers null, which callers check before use.
        EXPECT_EQ(shown.size(), 1U);
        return shown.empty() ? nullptr : shown.front();
    }

    protomodel::shop::ShopItemConfig Item(std::int32_t price, CurrencyId currency) {
        protomodel::shop::ShopItemConfig item;
        item.id = "outfit_red";
        item.currencyPrice = price;
        item.currency = currency;
        return item;
    }

    base::Task<> Alert(int* calls) {
        // The action keeps the pointer, so the counter must outlive the alert.
        return service->ShowAlertWindow([calls] { ++*calls; }, QStringLiteral("UI/Progress_Loss_Warning_Text"),
                                        QStringLiteral("UI/Progress_Loss_Question_Text"));
    }
    /// Sends a toast and runs until it is on screen; answers the task that removes it in the end.
    base::Task<> Toast(std::optional<std::string> icon = std::nullopt, std::chrono::milliseconds appearance = 4000ms) {
        auto task = service->SendNotification(QStringLiteral("UI/Please_Wait"), {}, std::move(icon), 0ms, appearance);
        // Moves the clock on by 0.05 s, which counts in the timelines of the tests that send
        // toasts.
        Step(0.05);
        EXPECT_TRUE(QTest::qWaitFor([&] {
            base::MainLoop::Main().Drain();
            // Loaded files are reported on the main loop, hence the Drain in each round. A
            // finished task ends the wait too, so a toast that failed does not hold the test until
            // the timeout.
            return !Shown<InGameNotificationView>().empty() || task.IsDone();
        }));
        return task;
    }
    base::Task<bool> Confirmation(CurrencyId currency = CurrencyId::Soft) {
        // The task handed back is still open: it ends when a button is pressed or the window is
        // taken away.
        auto task = service->ShowPurchaseConfirmationWindow("outfit_red", Item(150, currency));
        EXPECT_TRUE(QTest::qWaitFor([&] {
            base::MainLoop::Main().Drain();
            return !Shown<PurchaseConfirmationWindowView>().empty() || task.IsDone();
        }));
        return task;
    }

    std::shared_ptr<TestAssetProvider> provider;
    std::shared_ptr<RecordingAnalytics> analytics = std::make_shared<RecordingAnalytics>();
    base::Container container;
    // Declared last, so this reference is given up before the container and the recorded
    // dependencies go.
    std::shared_ptr<IUIService> service;
};

TEST_F(UIServiceTest, AnAlertRunsItsActionOnYesAndItsTemplateGoesWithTheNextRelease) {
    int calls = 0;
    auto shown = Alert(&calls);
    Finish(shown);
    EXPECT_FALSE(shown.IsFailed());
    auto* view = TheOne<AlertWindowView>();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->SceneObject()->parentItem(), GetCanvas().LayerItem(scene::Layer::Windows));
    EXPECT_EQ(view->property("questionText").value<scene::Label*>()->Text(),
              "Start this episode from the beginning? Your saved place will be lost.");

    Tap(*view->property("confirmButton").value<scene::Button*>());
    // The tap alone is not enough; a frame has to pass before the view is gone.
    Step();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(Shown<AlertWindowView>().empty());
    EXPECT_EQ(assetSystem.ReferenceCount("AlertWindow"), 1) << "a closed alert stays recorded until a release";
    // This call releases everything the service has recorded and not just a reward panel, which is
    // why it drops the alert's template.
    service->HideEndEpisodeRewardPanel();
    EXPECT_EQ(assetSystem.ReferenceCount("AlertWindow"), 0);
}

TEST_F(UIServiceTest, AConfirmationAnswersTheLastButtonPressedBeforeItLooksAndIsGoneAfterwards) {
    struct Case {
        std::vector<const char*> presses; // all within one frame
        bool expected;
    };
    // The service looks once per frame, so of two presses within a frame the later one counts:
    // confirm followed by unconfirm gives false, and the reverse order gives true.
    for (const Case& c :
         {Case{{"confirmButton"}, true}, Case{{"unconfirmButton"}, false},
          Case{{"confirmButton", "unconfirmButton"}, false}, Case{{"unconfirmButton", "confirmButton"}, true}}) {
        SCOPED_TRACE(::testing::PrintToString(std::vector<std::string>(c.presses.begin(), c.presses.end())));
        auto answer = Confirmation();
        auto* view = TheOne<PurchaseConfirmationWindowView>();
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->property("costText").value<scene::Label*>()->Text(), "150");
        // A frame without a press must leave the question open.
        Step();
        EXPECT_FALSE(answer.IsDone());

        for (const char* button : c.presses) {
            Tap(*view->property(button).value<scene::Button*>());
        }
        Step();
        ASSERT_TRUE(answer.IsDone());
        EXPECT_EQ(answer.Result(), c.expected);
        Step();
        EXPECT_TRUE(Shown<PurchaseConfirmationWindowView>().empty());
        // Unlike an alert, an answered confirmation gives its template back without a separate
        // release.
        EXPECT_EQ(assetSystem.ReferenceCount("PurchaseConfirmationWindow"), 0);
    }
}

TEST_F(UIServiceTest, AConfirmationTakenAwayUnansweredAnswersNoAndLeavesWhatCameAfterIt) {
    int alertCalls = 0;
    // Lives outside the loop so that the toast's task is kept after the function that started it
    // has returned.
    base::Task<> after;
    struct Case {
        const char* releasedBy;
        std::function<void()> releaseAndShowAnother;
    };
    const Case cases[] = {
        {"HidePurchaseConfirmationWindow",
         [&] {
             service->HidePurchaseConfirmationWindow();
             // Opened right after the release and before the confirmation has noticed it. The
             // confirmation's own clean-up must then not take this newer window along.
             after = Alert(&alertCalls);
             Finish(after);
         }},
        {"HideEndEpisodeRewardPanel",
         [&] {
             service->HideEndEpisodeRewardPanel();
             after = Alert(&alertCalls);
             Finish(after);
         }},
        {"a toast", [&] { after = Toast(std::nullopt, 60000ms); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.releasedBy);
        auto answer = Confirmation();
        ASSERT_EQ(Shown<PurchaseConfirmationWindowView>().size(), 1U);
        c.releaseAndShowAnother();
        // Gives the waiting confirmation some frames in which to find its view gone.
        Run(0.2);
        ASSERT_TRUE(answer.IsDone()) << "the caller must not wait for ever";
        EXPECT_FALSE(answer.Result());
        EXPECT_TRUE(Shown<PurchaseConfirmationWindowView>().empty());
        EXPECT_EQ(Shown<AlertWindowView>().size() + Shown<InGameNotificationView>().size(), 1U)
            << "the window shown after the release stays";
        // Clears the window of this case, so that the count of one holds for the next case as
        // well.
        service->HidePurchaseConfirmationWindow();
        Step();
    }
    // Releasing an alert must not count as a yes.
    EXPECT_EQ(alertCalls, 0);
}

TEST_F(UIServiceTest, ANewToastReplacesTheWindowsOnScreenAndAnEarlierToastsEndTakesTheLaterOneWithIt) {
    int alertCalls = 0;
    auto alert = Alert(&alertCalls);
    Finish(alert);
    // A QPointer turns null when its object is destroyed, so the checks below tell a destroyed
    // view from a hidden one.
    QPointer<AlertWindowView> alertView = TheOne<AlertWindowView>();

    auto first = Toast(); // sent at 0 s, shown from 0.05 s
    EXPECT_EQ(alertView, nullptr) << "a toast's start releases the alert too";
    QPointer<InGameNotificationView> firstView = TheOne<InGameNotificationView>();
    ASSERT_NE(firstView, nullptr);
    // Brings the clock to 1 s: 0.05 s passed inside Toast and 0.95 s pass here.
    Run(0.95);

    auto second = Toast(); // sent at 1 s
    EXPECT_EQ(firstView, nullptr);
    QPointer<InGameNotificationView> secondView = TheOne<InGameNotificationView>();
    ASSERT_NE(secondView, nullptr);
    // 1 s plus 0.05 s plus 2.95 s makes 4 s, just before the first toast ends.
    Run(2.95);
    EXPECT_NE(secondView, nullptr);
    EXPECT_FALSE(first.IsDone());

    Run(0.1); // the first one's four seconds are over
    EXPECT_TRUE(first.IsDone());
    EXPECT_EQ(secondView, nullptr) << "the first toast's end releases the second one";
    EXPECT_FALSE(second.IsDone());
    // Reaches 5.1 s, past the second toast's end. Its window went a second earlier, yet its task
    // runs its full time and must finish without an error.
    Run(1.0);
    EXPECT_TRUE(second.IsDone());
    EXPECT_FALSE(second.IsFailed());
    EXPECT_EQ(alertCalls, 0);
    // The second toast's end finds its window already released and must not upset the counts.
    EXPECT_EQ(assetSystem.ReferenceCount("InGameNotificationWindow"), 0);
    EXPECT_EQ(assetSystem.ReferenceCount("AlertWindow"), 0);
}

TEST_F(UIServiceTest, AToastShowsTheIconAtItsAddressAndKeepsItsOwnWhenThatDoesNotLoad) {
    auto withIcon = Toast("hard_currency");
    auto* view = TheOne<InGameNotificationView>();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->property("notificationText").value<scene::Label*>()->Text(), "Just a moment…");
    EXPECT_EQ(view->property("notificationIcon").value<scene::Picture*>()->Source(),
              QUrl(QStringLiteral("image://sprites/hard_currency")));
    // The icon is an asset of its own, with a reference count apart from that of the window's
    // template.
    EXPECT_EQ(assetSystem.ReferenceCount("hard_currency"), 1);
    service->HideEndEpisodeRewardPanel();
    Step();
    EXPECT_EQ(assetSystem.ReferenceCount("hard_currency"), 0) << "the icon goes with its toast";

    // An icon that cannot be loaded does not fail the toast; the picture set in the template
    // stays.
    auto withoutIcon = Toast("no_such_icon");
    view = TheOne<InGameNotificationView>();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->property("notificationIcon").value<scene::Picture*>()->Source().fileName(), "Notice.svg");
}

TEST_F(UIServiceTest, TheWaitingWindowBlocksTheScreenUntilItsCallerDestroysIt) {
    // A button that fills the screen, so a tap at the corner reaches it unless something lies
    // above.
    QQuickItem* screen = Make("Behind", R"(import QtQuick
import theme
PrimaryButton { anchors.fill: parent; term: "UI/Back" })");
    GetCanvas().Place(screen, scene::Layer::Screens);
    int tapsBehind = 0;
    qobject_cast<scene::Button*>(screen)->OnClick(screen, [&] { ++tapsBehind; });
    const QPoint corner(20, 20);

    auto shown = service->ShowWaitingWindow();
    Finish(shown);
    // Watches the item, as the test later destroys it through the scene.
    QPointer<QQuickItem> waiting = shown.Result();
    ASSERT_NE(waiting, nullptr);
    EXPECT_EQ(waiting->parentItem(), GetCanvas().LayerItem(scene::Layer::Windows));
    // The waiting window lies in the layer above and has to swallow this tap.
    Tap(corner);
    EXPECT_EQ(tapsBehind, 0);

    service->HidePurchaseConfirmationWindow();
    Step();
    EXPECT_NE(waiting, nullptr) << "the service records no waiting window";
    // The caller owns the waiting window and has to destroy it, after which taps reach the button
    // again.
    GetScene().Destroy(waiting);
    Step();
    Tap(corner);
    EXPECT_EQ(tapsBehind, 1);
}

TEST_F(UIServiceTest, TheShopWindowIsMadeThroughTheContainerAndToldWhereItWasOpenedFrom) {
    // Serves a small template under the shop's address, holding the fake view that the fixture
    // registered with QML. The container can then inject the view like a real one.
    provider->served["Shop"] = std::make_shared<assets::Template>("Shop", Template("Shop", R"(import QtQuick
import Matinee
Item { anchors.fill: parent; FakeShopView {} })"));
    const std::pair<TransitionSource, const char*> sources[] = {{TransitionSource::FromMenu, "FromMenu"},
                                                                {TransitionSource::FromTopBar, "FromTopBar"},
                                                                {TransitionSource::FromShop, "FromShop"},
                                                                {TransitionSource::FromStory, "FromStory"}};
    for (const auto& [source, name] : sources) {
        SCOPED_TRACE(name);
        auto opened = service->ShowShopWindow("Hard", source);
        Finish(opened);
        EXPECT_FALSE(opened.IsFailed());
        const auto shops = Shown<FakeShopView>();
        ASSERT_FALSE(shops.empty());
        // Earlier shops stay open, so the list grows by one per round and the newest is at its
        // end.
        FakeShopView* shop = shops.back();
        EXPECT_EQ(shop->injected, analytics);
        ASSERT_TRUE(shop->init.has_value());
        EXPECT_EQ(shop->init->first, "Hard");
        EXPECT_EQ(shop->init->second, source);
        ASSERT_FALSE(analytics->sent.empty());
        EXPECT_EQ(analytics->sent.back().name, "ShopWindowOpened");
        ASSERT_EQ(analytics->sent.back().parameters.size(), 1U);
        EXPECT_EQ(analytics->sent.back().parameters[0].first, "source");
        // Analytics receive the source as text, spelled like the enumerator, for example
        // "FromTopBar".
        EXPECT_EQ(std::get<std::string>(analytics->sent.back().parameters[0].second), name);
    }
    service->HidePurchaseConfirmationWindow();
    Step();
    EXPECT_EQ(Shown<FakeShopView>().size(), 4U) << "a shop window closes itself; no release removes it";
}

TEST_F(UIServiceTest, AWindowWhoseTemplateDoesNotLoadFailsItsTaskAndShowsNothing) {
    struct Case {
        const char* address;
        std::function<base::Task<>()> open;
    };
    int alertCalls = 0;
    const Case cases[] = {
        {"AlertWindow", [&] { return Alert(&alertCalls); }},
        {"PurchaseConfirmationWindow",
         [&] { return Ignore(service->ShowPurchaseConfirmationWindow("x", Item(5, CurrencyId::Hard))); }},
        {"Shop", [&] { return service->ShowShopWindow("", TransitionSource::FromMenu); }},
        {"WaitingScreen", [&] { return Ignore(service->ShowWaitingWindow()); }},
        {"InGameNotificationWindow",
         [&] { return service->SendNotification(QStringLiteral("UI/Yes"), {}, std::nullopt, 0ms, 4000ms); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address);
        // Puts an alert on screen first, to see whether a failed opening disturbs what is already
        // there.
        auto before = Alert(&alertCalls);
        Finish(before);
        // Set after that alert has loaded, so even the case that refuses "AlertWindow" starts with
        // one on screen.
        provider->failing = {c.address};
        const auto onScreen = GetCanvas().LayerItem(scene::Layer::Windows)->childItems().size();

        auto opened = c.open();
        Step();
        Finish(opened);
        EXPECT_TRUE(opened.IsFailed());
        const bool toast = std::string(c.address) == "InGameNotificationWindow";
        // A toast releases the recorded windows before it loads its own, so its failure still
        // costs the alert: 0 are left, against 1 in the other cases.
        EXPECT_EQ(Shown<AlertWindowView>().size(), toast ? 0U : 1U) << "only a toast releases first";
        // At most as many items as before, since a half-made window must not stay behind; the
        // toast case has fewer.
        EXPECT_LE(GetCanvas().LayerItem(scene::Layer::Windows)->childItems().size(), onScreen);
        provider->failing.clear();
        // Takes away the alert that is left, so the next case starts from an empty layer.
        service->HideEndEpisodeRewardPanel();
        Step();
    }
}

TEST_F(UIServiceTest, EachRaiseReachesTheSubscribersOfItsEventUntilTheyUnsubscribe) {
    for (auto raise :
         {&IUIService::CustomizationWindowShownRaiseEvent, &IUIService::EpisodeEndWindowHiddenRaiseEvent}) {
        // The events are raised through pointers to members, so one loop covers several methods.
        auto alone = ((*service).*raise)();
        EXPECT_TRUE(alone.IsDone()) << "with nobody listening a raise is over at once";
    }

    base::Listener listener;
    base::Listener bystander;
    std::vector<std::string> heard;
    service->Subscribe<CustomizationWindowShown>(listener,
                                                 [&](CustomizationWindowShown&) { heard.push_back("shown"); });
    service->Subscribe<CustomizationWindowHidden>(listener,
                                                  [&](CustomizationWindowHidden&) { heard.push_back("hidden"); });
    service->Subscribe<EndEpisodeWindowShown>(listener, [&](EndEpisodeWindowShown&) { heard.push_back("end shown"); });
    service->Subscribe<EndEpisodeWindowHidden>(listener,
                                               [&](EndEpisodeWindowHidden&) { heard.push_back("end hidden"); });
    // Shares an event with `listener`, which shows both the order of calls and that unsubscribing
    // one leaves the other.
    service->Subscribe<EndEpisodeWindowHidden>(bystander,
                                               [&](EndEpisodeWindowHidden&) { heard.push_back("bystander"); });

    for (auto raise :
         {&IUIService::CustomizationWindowShownRaiseEvent, &IUIService::CustomizationWindowHiddenRaiseEvent,
          &IUIService::EpisodeEndWindowShownRaiseEvent, &IUIService::EpisodeEndWindowHiddenRaiseEvent}) {
        auto raised = ((*service).*raise)();
        EXPECT_TRUE(raised.IsDone());
    }
    // The bystander subscribed to the last event after `listener`, yet it is heard before it.
    EXPECT_EQ(heard, (std::vector<std::string>{"shown", "hidden", "end shown", "bystander", "end hidden"}));

    heard.clear();
    base::Listener stranger;
    // A listener that subscribed to nothing may be passed in, and the others keep their
    // subscriptions.
    service->UnsubscribeListener(stranger);
    service->UnsubscribeListener(listener);
    Finish(service->EpisodeEndWindowHiddenRaiseEvent());
    // Had only `listener` as its subscriber, so after the unsubscribing nothing is heard from it.
    Finish(service->CustomizationWindowShownRaiseEvent());
    EXPECT_EQ(heard, (std::vector<std::string>{"bystander"}));
}

TEST_F(UIServiceTest, TheRewardWindowShowsNothingAndIsDoneAtOnce) {
    rules::ItemList items{std::make_shared<rules::CurrencyItem>("soft", 50, rules::CurrencyId::Soft)};
    // An empty list and a filled one must behave alike.
    for (const auto& list : {rules::ItemList{}, items}) {
        auto shown = service->ShowRewardWindow(list);
        EXPECT_TRUE(shown.IsDone());
        EXPECT_FALSE(shown.IsFailed());
    }
    EXPECT_TRUE(GetCanvas().LayerItem(scene::Layer::Windows)->childItems().empty());
}

} // namespace
} // namespace core::testing
