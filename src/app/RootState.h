#pragma once

#include "app/IApplicationSettings.h"
#include "base/Cancellation.h"
#include "base/Container.h"
#include "base/IWallClock.h"
#include "core/analytics/IAnalyticsService.h"
#include "core/backend/IAuthenticationSystem.h"
#include "core/backend/IServicesInitializeService.h"
#include "core/loading/ILoadingView.h"
#include "core/session/IGameSessionService.h"
#include "core/session/ILocalizationService.h"
#include "core/states/BaseState.h"
#include "core/states/RootStateMachine.h"
#include "monetization/ads/IAdsService.h"
#include "monetization/purchasing/IIAPManager.h"
#include "monetization/tickets/IDailyRewardsController.h"
#include "rules/server/IServer.h"
#include "rules/server/ITimeProvider.h"

#include <chrono>
#include <memory>
#include <string>

namespace app {

/// The state Root: its activation is the start-up, from the rules server to the first screen.
class RootState final : public core::BaseState {
public:
    using Inject = base::Deps<core::GameStateMachine, base::Factory<core::RootStateMachine>, core::ILoadingView,
                              core::ILocalizationService, rules::IServer, core::IServicesInitializeService,
                              core::IAuthenticationSystem, monetization::IIAPManager, core::IGameSessionService,
                              core::IAnalyticsService, monetization::IAdsService, rules::ITimeProvider,
                              monetization::IDailyRewardsController, IApplicationSettings, base::IWallClock>;

    RootState(std::shared_ptr<core::GameStateMachine> stateMachine,
              base::Factory<core::RootStateMachine> rootStateMachineFactory,
              std::shared_ptr<core::ILoadingView> loadingScreen,
              std::shared_ptr<core::ILocalizationService> localizationService, std::shared_ptr<rules::IServer> server,
              std::shared_ptr<core::IServicesInitializeService> servicesInitializeService,
              std::shared_ptr<core::IAuthenticationSystem> authenticationSystem,
              std::shared_ptr<monetization::IIAPManager> iapManager,
              std::shared_ptr<core::IGameSessionService> gameSessionService,
              std::shared_ptr<core::IAnalyticsService> analyticsService,
              std::shared_ptr<monetization::IAdsService> adsService, std::shared_ptr<rules::ITimeProvider> timeProvider,
              std::shared_ptr<monetization::IDailyRewardsController> dailyRewardsController,
              std::shared_ptr<IApplicationSettings> application, std::shared_ptr<base::IWallClock> clock);
    ~RootState() override;

    /// The start-up. When it cannot go on, the start-up view says why and stays, and the task fails.
    base::Task<> Activate() override;

    /// Backend services, analytics, sign-in, then the server clock (when signed in) and the store.
    base::Task<> InitBackendServices(base::CancellationToken token);
    /// The server clock, then the daily ticket checker once the rules server runs.
    base::Task<> InitTimeService(base::CancellationToken token);
    void SendLoadingFunnelEvent(const std::string& label);
    /// Turns the screen sideways, left side down. The game plays upright, so nothing asks for this yet.
    void SetLandScapeOrientation();

    /// The root group, once the start-up has made it.
    core::RootStateMachine* RootStateMachine() const { return _rootStateMachine.get(); }

private:
    base::Task<> StartUp();
    base::Task<> WaitForRunningServer(base::CancellationToken token);
    double ElapsedSeconds() const;

    std::shared_ptr<core::GameStateMachine> _stateMachine;
    base::Factory<core::RootStateMachine> _rootStateMachineFactory;
    std::shared_ptr<core::ILoadingView> _loadingScreen;
    std::shared_ptr<core::ILocalizationService> _localizationService;
    std::shared_ptr<rules::IServer> _server;
    std::shared_ptr<core::IServicesInitializeService> _servicesInitializeService;
    std::shared_ptr<core::IAuthenticationSystem> _authenticationSystem;
    std::shared_ptr<monetization::IIAPManager> _iapManager;
    std::shared_ptr<core::IGameSessionService> _gameSessionService;
    std::shared_ptr<core::IAnalyticsService> _analyticsService;
    std::shared_ptr<monetization::IAdsService> _adsService;
    std::shared_ptr<rules::ITimeProvider> _timeProvider;
    std::shared_ptr<monetization::IDailyRewardsController> _dailyRewardsController;
    std::shared_ptr<IApplicationSettings> _application;
    std::shared_ptr<base::IWallClock> _clock;
    std::shared_ptr<core::RootStateMachine> _rootStateMachine;
    std::chrono::steady_clock::time_point _started;
};

} // namespace app
