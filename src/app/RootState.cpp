/*
 * Runs the start-up as the activation of the state Root. Activate wraps StartUp and turns a
 * failure into a log line, a message on the loading view and a failed task. StartUp waits for the
 * rules server, makes and initializes the root state machine, then fires the trigger for the first
 * screen and hides the loading view. Backend services, the server clock, the daily reward checker
 * and ads run as forgotten tasks, so the first screen doesn't wait for them to finish. The steps
 * share _started, set early, and _rootStateMachine, null until StartUp makes it.
 */
#include "app/RootState.h"

#include "app/IApplicationSettings.h"
#include "base/Awaitables.h"
#include "base/Log.h"
#include "core/analytics/AnalyticsEventNames.h"
#include "core/analytics/AnalyticsParameterNames.h"
#include "core/analytics/AnalyticsParameters.h"
#include "core/analytics/IAnalyticsService.h"
#include "core/backend/IAuthenticationSystem.h"
#include "core/backend/IServicesInitializeService.h"
#include "core/loading/AssetLoaderProgress.h"
#include "core/loading/ILoadingView.h"
#include "core/states/ChooseStoryStateRequest.h"
#include "core/states/RootMenuStateRequest.h"
#include "monetization/ads/IAdsService.h"
#include "monetization/purchasing/IIAPManager.h"
#include "monetization/tickets/IDailyRewardsController.h"
#include "platform/assets/AssetSystem.h"
#include "platform/scene/Window.h"
#include "rules/server/IServer.h"
#include "rules/server/ITimeProvider.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <exception>
#include <stdexcept>
#include <vector>

namespace app {

namespace {

constexpr const char* ActivatePrefix = "[RootState:Activate]";
constexpr int TargetFrameRate = 60;
// Bounds the wait for the rules server in InitTimeService; StartUp isn't limited by it.
constexpr std::chrono::seconds ServerRunningTimeout{10};

/// A failed start-up: the details for the log, and the term that tells the player.
class StartUpError : public std::runtime_error {
public:
    // Keeps the pointer without copying the text, so the term must outlive the error, as a
    // constant does.
    StartUpError(const char* reasonTerm, const std::string& details)
        : std::runtime_error(details), _reasonTerm(reasonTerm) {}
    const char* ReasonTerm() const { return _reasonTerm; }

private:
    const char* _reasonTerm;
};

/// The first active story after a stable sort by descending priority, so that equal priorities keep catalogue
/// order.
const protomodel::story::StoryConfig& DefaultStory(const protomodel::config::MetaConfig& config) {
    // Holds pointers into config, and the result refers there too, so it is valid only while that
    // catalogue lives.
    std::vector<const protomodel::story::StoryConfig*> active;
    for (const auto& [id, story] : config.stories) {
        if (story.activity) {
            active.push_back(&story);
        }
    }
    // With active stories A, B and C of priorities 1, 5 and 5, the order becomes B, C, A and B is
    // returned.
    std::stable_sort(active.begin(), active.end(),
                     [](const auto* a, const auto* b) { return a->priority > b->priority; });
    // Must precede front(), which is undefined on an empty vector.
    if (active.empty()) {
        throw StartUpError(core::StartFailure::NoStoryTerm, "the catalogue has no active story");
    }
    return *active.front();
}

} // namespace

RootState::RootState(
    std::shared_ptr<core::GameStateMachine> stateMachine, base::Factory<core::RootStateMachine> rootStateMachineFactory,
    std::shared_ptr<core::ILoadingView> loadingScreen, std::shared_ptr<core::ILocalizationService> localizationService,
    std::shared_ptr<rules::IServer> server, std::shared_ptr<core::IServicesInitializeService> servicesInitializeService,
    std::shared_ptr<core::IAuthenticationSystem> authenticationSystem,
    std::shared_ptr<monetization::IIAPManager> iapManager,
    std::shared_ptr<core::IGameSessionService> gameSessionService,
    std::shared_ptr<core::IAnalyticsService> analyticsService, std::shared_ptr<monetization::IAdsService> adsService,
    std::shared_ptr<rules::ITimeProvider> timeProvider,
    std::shared_ptr<monetization::IDailyRewardsController> dailyRewardsController,
    std::shared_ptr<IApplicationSettings> application, std::shared_ptr<base::IWallClock> clock)
    : _stateMachine(std::move(stateMachine)), _rootStateMachineFactory(rootStateMachineFactory),
      _loadingScreen(std::move(loadingScreen)), _localizationService(std::move(localizationService)),
      _server(std::move(server)), _servicesInitializeService(std::move(servicesInitializeService)),
      _authenticationSystem(std::move(authenticationSystem)), _iapManager(std::move(iapManager)),
      _gameSessionService(std::move(gameSessionService)), _analyticsService(std::move(analyticsService)),
      _adsService(std::move(adsService)), _timeProvider(std::move(timeProvider)),
      _dailyRewardsController(std::move(dailyRewardsController)), _application(std::move(application)),
      _clock(std::move(clock)) {}

RootState::~RootState() = default;

base::Task<> RootState::Activate() {
    std::string failure;
    // Stands for a failure that brings no term of its own, such as an exception from a state
    // transition.
    const char* reasonTerm = core::StartFailure::ContentTerm;
    try {
        co_await StartUp();
        co_return;
    } catch (const base::OperationCancelled&) {
        // A cancelled start-up isn't a failure to show, so it passes on with no log line or
        // message from here.
        throw;
    } catch (const StartUpError& error) {
        // This handler must come before the one for std::exception, which would also catch this
        // type and lose its term.
        failure = error.what();
        reasonTerm = error.ReasonTerm();
    } catch (const std::exception& error) {
        failure = error.what();
    }
    // The player would otherwise look at a loading screen for ever. The details are a developer's, in English: the
    // player reads the reason in their own language.
    base::log::Error("{} the start-up stopped: {}", ActivatePrefix, failure);
    _loadingScreen->ShowStartFailure(reasonTerm);
    // Showing the reason is no recovery: whoever awaits the task still gets an exception, now
    // carrying both term and details whatever type was caught.
    throw StartUpError(reasonTerm, failure);
}

base::Task<> RootState::StartUp() {
    _application->SetRunInBackground(true);
    // ElapsedSeconds measures from here, so this has to be set before its first use; until then
    // _started is the clock's epoch.
    _started = _clock->SteadyNow();
    base::log::Info("{} start", ActivatePrefix);

    bool serverFailed = false;
    std::string serverFailure;
    try {
        co_await _server->Initialize();
        base::log::Info("{} server initialized", ActivatePrefix);
        // Starts only once the server is initialized, and isn't awaited, so a slow sign-in doesn't
        // hold up the first screen.
        base::Forget(InitBackendServices({}));
        base::log::Info("{} backend services initialization started", ActivatePrefix);
    } catch (const base::OperationCancelled&) {
        throw;
    } catch (const std::exception& error) {
        // A plain exception would reach the player as ContentTerm; noting it here lets the code
        // below throw it again with DataTerm.
        serverFailed = true;
        serverFailure = error.what();
    }
    if (serverFailed) {
        SendLoadingFunnelEvent("Failed");
        base::log::Error("{} {}", ActivatePrefix, serverFailure);
        // Without a catalogue and a profile no later step can work, and none may touch the stored profile.
        throw StartUpError(core::StartFailure::DataTerm, "the game data could not be loaded (" + serverFailure + ")");
    }

    // Requested before the profile is read below, where a count of 1 stands for the first session.
    base::Forget(_server->IncreaseSessionCount());
    base::log::Info("{} session counter increased started", ActivatePrefix);

    _application->SetTargetFrameRate(TargetFrameRate);
    base::log::Info("{} target frame rate set", ActivatePrefix);

    _rootStateMachine = _rootStateMachineFactory.Create();
    base::log::Info("{} state machine created", ActivatePrefix);
    // Awaited before a trigger is fired, so the transitions below begin with the root group
    // initialized.
    co_await _rootStateMachine->Initialize();
    base::log::Info("{} state machine initialized", ActivatePrefix);

    // Looked up before the branch, so a catalogue with no active story stops the start-up even in
    // a first session, which doesn't use the result.
    const auto& defaultStory = DefaultStory(*_server->Config());
    base::log::Info("{} found default story", ActivatePrefix);

    const auto& info = _server->Profile()->info;
    // A count of 1 leads to the choice of a story. A count of 2 leads to the root menu, and so
    // does a profile without info, which is logged as session 0.
    if (info && info->sessionCount == 1) {
        base::log::Info("{} first session: ToChooseStoryState", ActivatePrefix);
        co_await _stateMachine->Fire(core::StateTrigger::ToChooseStoryState,
                                     std::make_shared<core::ChooseStoryStateRequest>());
    } else {
        base::log::Info("{} session {}: ToRootMenu with {}", ActivatePrefix, info ? info->sessionCount : 0,
                        defaultStory.storyId);
        co_await _stateMachine->Fire(core::StateTrigger::ToRootMenu,
                                     std::make_shared<core::RootMenuStateRequest>(defaultStory));
    }

    // Comes after the awaited transition, so the loading view isn't hidden before the first
    // screen's state is entered. If Fire throws, this is skipped and Activate shows the failure on
    // that view.
    _loadingScreen->Hide();
    base::log::Info("{} end. Execution time: {} seconds", ActivatePrefix, ElapsedSeconds());

    // Whole seconds, cut rather than rounded: 7.9 is sent as 7. The clock is read again, so the
    // value can differ slightly from the logged one.
    const auto seconds = static_cast<std::int32_t>(std::trunc(ElapsedSeconds()));
    _analyticsService->SendEvent(core::AnalyticsEventNames::AppLoadingFinished,
                                 core::AnalyticsParameters{{core::AnalyticsParameterNames::Duration, seconds}});

    base::log::Info("{} ads service initialization started", ActivatePrefix);
    // Left until the loading time has been measured and sent, so ads add nothing to it.
    base::Forget(_adsService->Initialize({}));
}

// Runs strictly in sequence. A refused sign-in skips only the time service, while an exception
// from either awaited call also skips the store.
base::Task<> RootState::InitBackendServices(base::CancellationToken token) {
    co_await _servicesInitializeService->InitializeAsync(token);
    _analyticsService->Init();
    const bool signedIn = co_await _authenticationSystem->SignIn(token);
    if (signedIn) {
        base::Forget(InitTimeService(token));
    }
    _iapManager->Initialize();
}

base::Task<> RootState::InitTimeService(base::CancellationToken token) {
    co_await _timeProvider->InitializeAsync(token);

    base::CancellationSource stopWaiting;
    const bool serverRunning =
        co_await base::WithTimeout(WaitForRunningServer(stopWaiting.Token()),
                                   std::chrono::duration_cast<base::FrameClock::Duration>(ServerRunningTimeout));
    // After a timeout the wait may still be polling this object, so it is told to stop as soon as
    // its result is known.
    stopWaiting.Cancel();
    if (!serverRunning) {
        base::log::Error("Failed to initialize daily rewards service by server initialize timeout");
        co_return;
    }
    // The return of InitializeAsync isn't taken as proof that the provider runs; if it doesn't,
    // the reward checker isn't started.
    if (!_timeProvider->IsRunning()) {
        base::log::Error("Failed to initialize daily rewards service by time provider initialize timeout");
        co_return;
    }
    base::Forget(_dailyRewardsController->RunDailyRewardChecker({}));
}

base::Task<> RootState::WaitForRunningServer(base::CancellationToken token) {
    // The condition captures this without owning it, so the state must outlive the wait.
    co_await base::WaitUntil([this] { return _server->IsRunning(); }, std::move(token));
}

void RootState::SendLoadingFunnelEvent(const std::string& label) {
    _analyticsService->SendEvent(core::AnalyticsEventNames::AppLoadingFunnel,
                                 core::AnalyticsParameters{{core::AnalyticsParameterNames::Label, label}});
}

void RootState::SetLandScapeOrientation() {
    _application->SetScreenOrientation(ScreenOrientation::LandscapeLeft);
}

double RootState::ElapsedSeconds() const {
    // A steady clock doesn't follow changes of the system time, so the difference can't turn
    // negative.
    return std::chrono::duration<double>(_clock->SteadyNow() - _started).count();
}

} // namespace app
