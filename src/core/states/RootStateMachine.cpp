/*
 * Sets up four states through their factories and covers transitions into them with one loading
 * view. The constructor makes and configures the states; Initialize loads two templates, builds
 * the view from them and hides it. From then on the base class's hooks drive it:
 * OnInternalTransition and OnPreExit show it, OnPostEntry hides it. Until Initialize has stored
 * the view, those hooks do nothing.
 */
#include "core/states/RootStateMachine.h"

#include "base/Log.h"
#include "core/assets/IAssetUnloader.h"
#include "core/loading/AssetLoaderProgress.h"
#include "core/loading/LoadingView.h"
#include "platform/assets/AssetSystem.h"
#include "platform/assets/Template.h"
#include "platform/scene/Canvas.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Window.h"

#include <QQuickItem>
#include <chrono>
#include <fmt/format.h>
#include <stdexcept>

namespace core {

namespace {

constexpr const char* kInitializePrefix = "[RootStateMachine:Initialize]";

} // namespace

RootStateMachine::RootStateMachine(std::shared_ptr<GameStateMachine> stateMachine,
                                   std::shared_ptr<RootStateFactories> factories,
                                   std::shared_ptr<AssetLoaderProgress> loaderProgress,
                                   std::shared_ptr<assets::AssetSystem> assets, std::shared_ptr<scene::Window> window)
    : StateMachineBase(std::move(stateMachine)), _menuStateFactory(factories->menu),
      _storyStateFactory(factories->story), _settingsStateFactory(factories->settings),
      _chooseStoryStateFactory(factories->chooseStory), _loaderProgress(std::move(loaderProgress)),
      _assets(std::move(assets)), _window(std::move(window)) {
    // Configuring reaches the virtual ParentState, which is already this class's own in the
    // constructor body; from the base constructor it would still be pure.
    Configure(StateID::RootMenu, StateTrigger::ToRootMenu, _menuStateFactory, m_rootMenuState);
    Configure(StateID::RootStory, StateTrigger::ToRootStory, _storyStateFactory, m_rootStoryState);
    Configure(StateID::Settings, StateTrigger::ToSettings, _settingsStateFactory, m_SettingsState);
    Configure(StateID::ChooseStory, StateTrigger::ToChooseStoryState, _chooseStoryStateFactory, m_ChooseStoryState);
}

void RootStateMachine::Configure(StateID id, StateTrigger trigger, const StateFactory& make,
                                 std::shared_ptr<IState>& state) {
    // Calling an empty std::function would throw without telling which state it was; the number is
    // the StateID, so a missing settings factory is reported as 4.
    if (!make) {
        throw std::invalid_argument(
            fmt::format("[RootStateMachine] no factory makes the state {}", static_cast<int>(id)));
    }
    // The configured callbacks refer to the object itself, so the member set through state must
    // keep it alive.
    state = make();
    ConfigureStateWithTrigger(id, *state, trigger);
}

RootStateMachine::~RootStateMachine() = default;

base::Task<> RootStateMachine::Initialize() {
    const auto started = std::chrono::steady_clock::now();
    base::log::Info("{} start", kInitializePrefix);

    auto canvasTemplate = co_await LoadTemplate("LoaderCanvas");
    auto screenTemplate = co_await LoadTemplate("LoadingScreen");
    _resource->AddResource(canvasTemplate);
    _resource->AddResource(screenTemplate);

    scene::Scene& scene = _window->GetScene();
    QQuickItem* canvas = scene.Instantiate(canvasTemplate->Component());
    _window->GetCanvas().Place(canvas, scene::Layer::Loading);
    QQuickItem* screen = scene.Instantiate(screenTemplate->Component(), canvas);
    // Recorded before the check below, so that Deinitialize can release both even when that check
    // throws.
    _resource->AttachInstance(canvas);
    _resource->AttachInstance(screen);
    // findChild searches below screen and not screen itself, so the LoadingView must be a
    // descendant of the template's root object.
    auto* view = screen->findChild<LoadingView*>();
    if (!view) {
        throw std::runtime_error("[RootStateMachine] the template LoadingScreen holds no LoadingView");
    }
    _loadingView = view;
    _loadingView->SetLoadingProgress(_loaderProgress);

    co_await TryHideLoader();
    const auto elapsed =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started);
    base::log::Info("{0} end. Execution time: {1}", kInitializePrefix, elapsed.count());
}

// From RootMenu to RootStory the view is shown here and again in OnPreExit, then hidden once in
// OnPostEntry.
base::Task<> RootStateMachine::OnInternalTransition() {
    return TryShowLoader();
}

base::Task<> RootStateMachine::OnPreExit() {
    return TryShowLoader();
}

base::Task<> RootStateMachine::OnPostEntry() {
    return TryHideLoader();
}

base::Task<std::shared_ptr<assets::Template>> RootStateMachine::LoadTemplate(std::string address) {
    auto asset = co_await _assets->LoadAsync(address, assets::AssetKind::Template);
    co_return std::static_pointer_cast<assets::Template>(std::move(asset));
}

base::Task<> RootStateMachine::TryShowLoader() {
    if (auto* view = LiveLoadingView()) {
        view->Show();
    }
    co_return;
}

base::Task<> RootStateMachine::TryHideLoader() {
    if (auto* view = LiveLoadingView()) {
        view->Hide();
    }
    co_return;
}

// The QPointer turns null when the view is deleted; IsDestroyed also covers one that is marked
// destroyed but still exists.
LoadingView* RootStateMachine::LiveLoadingView() const {
    LoadingView* view = _loadingView.data();
    return view && !view->IsDestroyed() ? view : nullptr;
}

} // namespace core
