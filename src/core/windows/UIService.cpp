/*
 * Shows the shared windows, asks for purchase confirmations, times the toasts and raises the
 * window events. A window usually passes through LoadWindow, MakeWindow and Record before its view
 * is filled. The record is shared by alerts, confirmations and toasts, so ReleaseWindows closes
 * all of them together, whichever call it came from. The waiting window and the shop stay out of
 * the record and are untouched by it. The methods are coroutines, so other calls can open or
 * release windows while one of them waits.
 */
#include "core/windows/UIService.h"

#include "base/Awaitables.h"
#include "base/Log.h"
#include "core/analytics/AnalyticsEventNames.h"
#include "core/analytics/AnalyticsParameterNames.h"
#include "core/windows/IAlertWindowView.h"
#include "core/windows/IInGameNotificationView.h"
#include "core/windows/IPurchaseConfirmationWindowView.h"
#include "core/windows/IShopView.h"
#include "platform/assets/Sprite.h"
#include "platform/scene/Component.h"

#include <QPointer>
#include <fmt/format.h>

namespace core {

namespace {

constexpr const char* LogPrefix = "[UIService]";

/// The first component on the window's objects that implements the view.
template <typename View> View* FindView(QQuickItem& window) {
    // findChildren looks only at descendants, so the root item is tested on its own first. The
    // cast is dynamic because a view is an interface that a component inherits beside its scene
    // base.
    if (auto* view = dynamic_cast<View*>(&window)) {
        return view;
    }
    for (scene::Component* component : window.findChildren<scene::Component*>()) {
        if (auto* view = dynamic_cast<View*>(component)) {
            return view;
        }
    }
    return nullptr;
}

/// One confirmation's answer; the buttons may outlive the wait for it.
struct ConfirmationAnswer {
    bool result = false;
    // Tells "answered no" from "not answered yet", since result is false in both cases.
    bool receiveCallback = false;
};

} // namespace

UIService::UIService(std::shared_ptr<IAssetProvider> assetProvider, std::shared_ptr<base::Container> container,
                     std::shared_ptr<IAssetUnloader> assetUnloader, std::shared_ptr<IAnalyticsService> analyticsService,
                     std::shared_ptr<scene::Window> window)
    : _dispatcher("UIEvent", base::EventTypes<CustomizationWindowShown, CustomizationWindowHidden,
                                              EndEpisodeWindowShown, EndEpisodeWindowHidden>{}),
      _assetProvider(std::move(assetProvider)), _analyticsService(std::move(analyticsService)),
      _container(std::move(container)), _windowRecord(std::move(assetUnloader)), _window(std::move(window)) {}

// Turns a null template into an exception, so callers can use the result unchecked. From then on
// the caller has to record the template or release it.
base::Task<std::shared_ptr<assets::Template>> UIService::LoadWindow(std::string address) {
    auto windowTemplate = co_await _assetProvider->GetAssetAsync<assets::Template>(address);
    if (windowTemplate == nullptr) {
        throw WindowError(fmt::format("{} the window \"{}\" could not be loaded", LogPrefix, address));
    }
    co_return windowTemplate;
}

template <typename View>
std::pair<QQuickItem*, View*> UIService::MakeWindow(const std::shared_ptr<assets::Template>& windowTemplate,
                                                    Placement placement) {
    scene::Scene& scene = _window->GetScene();
    QQuickItem* window = nullptr;
    try {
        window = scene.Instantiate(windowTemplate->Component(), _window->GetCanvas().LayerItem(scene::Layer::Windows),
                                   *_container);
    } catch (...) {
        // The template is not in the record yet, so no later release would give it back.
        _assetProvider->ReleaseAsset(windowTemplate);
        throw;
    }
    View* view = FindView<View>(*window);
    if (view == nullptr) {
        scene.Destroy(window);
        _assetProvider->ReleaseAsset(windowTemplate);
        // The caller's shared pointer still holds the template object, so its address can be read
        // after the release.
        throw WindowError(
            fmt::format("{} the window \"{}\" has no view to drive", LogPrefix, windowTemplate->Address()));
    }
    // Placing comes last, so a modal window that turns out to have no view is never placed.
    Place(window, placement);
    return {window, view};
}

QQuickItem* UIService::Place(QQuickItem* window, Placement placement) {
    scene::Canvas& canvas = _window->GetCanvas();
    if (placement == Placement::Modal) {
        canvas.PlaceModal(window, scene::Layer::Windows);
    } else {
        canvas.Place(window, scene::Layer::Windows);
    }
    return window;
}

// Puts the template and its window into the record together, so that one release drops both.
// Callers do this before they fill the view: if filling throws, the window is already recorded.
void UIService::Record(const std::shared_ptr<assets::Template>& windowTemplate, QQuickItem* window) {
    _windowRecord->AddResource(windowTemplate);
    _windowRecord->AttachInstance(window);
}

void UIService::ReleaseWindows() {
    // The same record is filled again by later windows, so it must stay usable after Dispose.
    _windowRecord->Dispose();
}

// Does without MakeWindow because there is no view to look for, and passes no container. The
// window is not recorded, so ReleaseWindows does not close it; the caller gets the item instead.
base::Task<QQuickItem*> UIService::ShowWaitingWindow() {
    auto windowTemplate = co_await LoadWindow(WaitingWindowAddress);
    QQuickItem* window = nullptr;
    try {
        window = _window->GetScene().Instantiate(windowTemplate->Component(),
                                                 _window->GetCanvas().LayerItem(scene::Layer::Windows));
    } catch (...) {
        _assetProvider->ReleaseAsset(windowTemplate);
        throw;
    }
    co_return Place(window, Placement::Modal);
}

base::Task<> UIService::ShowRewardWindow(rules::ItemList /*items*/) {
    co_return;
}

// Finishes once the alert is filled, without waiting for the confirmation. The alert stays in the
// record until some call releases the windows.
base::Task<> UIService::ShowAlertWindow(std::function<void()> onConfirmed, QString alertTextKey,
                                        QString questionTextKey) {
    auto windowTemplate = co_await LoadWindow(AlertWindowAddress);
    auto [window, view] = MakeWindow<IAlertWindowView>(windowTemplate, Placement::Modal);
    Record(windowTemplate, window);
    view->Init(std::move(onConfirmed), alertTextKey, questionTextKey);
}

base::Task<bool> UIService::ShowPurchaseConfirmationWindow(std::string /*shopItemId*/,
                                                           protomodel::shop::ShopItemConfig itemConfig) {
    // Both button callbacks and the wait share this object, so it lives until the last of them is
    // gone.
    auto answer = std::make_shared<ConfirmationAnswer>();
    auto windowTemplate = co_await LoadWindow(PurchaseConfirmationAddress);
    auto [window, view] = MakeWindow<IPurchaseConfirmationWindowView>(windowTemplate, Placement::Modal);
    Record(windowTemplate, window);
    view->Init(
        itemConfig.currencyPrice, itemConfig.currency,
        [answer] {
            answer->result = true;
            answer->receiveCallback = true;
        },
        [answer] {
            answer->result = false;
            answer->receiveCallback = true;
        });
    // Becomes null when the item is destroyed. A plain pointer would not show that, and the wait
    // below would never end for a window closed unanswered.
    const QPointer<QQuickItem> shown = window;
    co_await base::WaitUntil([answer, shown] { return answer->receiveCallback || shown == nullptr; });
    if (!answer->receiveCallback) {
        // Another release took the window away unanswered; what it recorded since is not this one's to release.
        base::log::Warning("{} the purchase confirmation was closed before it was answered", LogPrefix);
        co_return false;
    }
    // Empties the whole record, so an alert or toast shown meanwhile closes with the confirmation.
    ReleaseWindows();
    co_return answer->result;
}

base::Task<> UIService::ShowShopWindow(std::string shopCategory, TransitionSource source) {
    auto windowTemplate = co_await LoadWindow(ShopWindowAddress);
    auto [window, view] = MakeWindow<IShopView>(windowTemplate, Placement::Modal);
    // Sent only after the window has been made, so a shop that fails to load is not reported as
    // opened.
    _analyticsService->SendEvent(AnalyticsEventNames::ShopWindowOpened,
                                 {{AnalyticsParameterNames::Source, TransitionSourceName(source)}});
    view->Init(std::move(shopCategory), source);
}

// Clears the record, waits, loads, shows the toast and clears the record again. The appearance
// time counts from when the toast is filled, while the view runs its own hold and fade: with the
// default fade that takes 3 + 0.5 s, so an appearance time of 2000 ms removes the toast before it
// starts to fade.
base::Task<> UIService::SendNotification(QString textKey, QStringList textArguments, std::optional<std::string> iconKey,
                                         std::chrono::milliseconds delay, std::chrono::milliseconds appearanceTime) {
    // Runs before the delay, so recorded windows close at the call and not when the toast appears.
    ReleaseWindows();
    co_await base::Delay(delay);
    auto windowTemplate = co_await LoadWindow(NotificationAddress);
    // The icon loads before the toast is made, so that no release can take the toast away in between.
    std::shared_ptr<assets::Sprite> icon;
    if (iconKey.has_value()) {
        icon = co_await _assetProvider->GetAssetAsync<assets::Sprite>(*iconKey);
    }
    try {
        auto [window, view] = MakeWindow<IInGameNotificationView>(windowTemplate, Placement::OnTop);
        Record(windowTemplate, window);
        _windowRecord->AddResource(icon);
        view->SetValues(textKey, textArguments, icon);
    } catch (...) {
        _assetProvider->ReleaseAsset(icon);
        throw;
    }
    co_await base::Delay(appearanceTime);
    // Windows recorded while the toast was showing are released with it.
    ReleaseWindows();
}

// Releases everything in the record, as HidePurchaseConfirmationWindow does; neither picks out one
// window.
void UIService::HideEndEpisodeRewardPanel() {
    ReleaseWindows();
}

void UIService::HidePurchaseConfirmationWindow() {
    ReleaseWindows();
}

void UIService::UnsubscribeListener(const base::Listener& listener) {
    _dispatcher.UnsubscribeListener(listener);
}

// Takes the event of type E from the dispatcher and completes when Invoke does, so whoever awaits
// one of the four methods below waits for the dispatch.
template <typename E> base::Task<> UIService::Raise() {
    co_await _dispatcher.Invoke(_dispatcher.Get<E>());
}

base::Task<> UIService::CustomizationWindowShownRaiseEvent() {
    return Raise<CustomizationWindowShown>();
}

base::Task<> UIService::CustomizationWindowHiddenRaiseEvent() {
    return Raise<CustomizationWindowHidden>();
}

base::Task<> UIService::EpisodeEndWindowShownRaiseEvent() {
    return Raise<EndEpisodeWindowShown>();
}

base::Task<> UIService::EpisodeEndWindowHiddenRaiseEvent() {
    return Raise<EndEpisodeWindowHidden>();
}

} // namespace core
