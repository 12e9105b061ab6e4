#pragma once

#include "base/Cancellation.h"
#include "base/Container.h"
#include "base/Listener.h"
#include "base/Task.h"
#include "platform/scene/Button.h"
#include "platform/scene/Component.h"
#include "platform/scene/Label.h"
#include "story/episode_end/EpisodeKeyDecisionsView.h"
#include "story/episode_end/RateUsView.h"

#include <QUrl>
#include <chrono>
#include <memory>
#include <optional>
#include <string>

namespace core {
class IAnalyticsService;
class IAssetProvider;
class IAssetUnloader;
class IGameSessionService;
class IUIService;
struct StorePage;
} // namespace core
namespace monetization {
class IAdsService;
class IDailyRewardsController;
class IShopController;
} // namespace monetization
namespace rules {
class IServer;
}
namespace script {
class Engine;
class ManagedUI;
} // namespace script

namespace story {

class IScriptEngineHost;

/// The logic of the story's window "EpisodeEndWindow": key decisions, rating, the episode number and the ways on
/// (next episode, buying it for a ticket, replay, and the store page at a story's last episode).
///
/// Each show of the window builds its contents anew from the active story and episode; each hide removes them.
class EpisodeEndWindowView : public scene::Component {
    Q_OBJECT
    Q_PROPERTY(story::EpisodeKeyDecisionsView* decisionsView MEMBER _decisionsView REQUIRED)
    Q_PROPERTY(scene::Button* buyNextEpisodeButton MEMBER _buyNextEpisodeButton REQUIRED)
    Q_PROPERTY(scene::Button* nextEpisodeButton MEMBER _nextEpisodeButton REQUIRED)
    Q_PROPERTY(scene::Button* openStoreButton MEMBER _openStoreButton REQUIRED)
    Q_PROPERTY(scene::Button* reloadButton MEMBER _reloadButton REQUIRED)
    Q_PROPERTY(story::RateUsView* rateUsView MEMBER _rateUsView REQUIRED)
    Q_PROPERTY(scene::Label* episodeNumber MEMBER _episodeNumber REQUIRED)
    /// True for a moment after each show: the window takes no tap yet, so that the taps that went through the
    /// episode's last lines land on nothing.
    Q_PROPERTY(bool settling READ IsSettling NOTIFY settlingChanged)
    /// The app's page in the store, opened from a story's last episode.

public:
    static constexpr const char* WindowName = "EpisodeEndWindow";
    static constexpr const char* BuyTicketsAddress = "BuyTicketsView";
    static constexpr const char* EpisodeAccessItem = "episode_access";
    static constexpr const char* ScriptText = "@hideUI EpisodeEndWindow \n@goto .endscene";
    static constexpr const char* ScriptText2 = "@markEpisodeProgress";
    static constexpr const char* ScriptText3 = "@markCompletedStory";

    using Inject =
        base::Deps<core::IGameSessionService, rules::IServer, core::IUIService, core::IAssetUnloader,
                   monetization::IShopController, core::IAnalyticsService, monetization::IAdsService,
                   core::IAssetProvider, monetization::IDailyRewardsController, IScriptEngineHost, core::StorePage>;
    static constexpr std::chrono::milliseconds SettlingTime{800};

    using Component::Component;
    ~EpisodeEndWindowView() override;

    bool IsSettling() const { return _settling; }

    void Construct(std::shared_ptr<core::IGameSessionService> gameSession, std::shared_ptr<rules::IServer> server,
                   std::shared_ptr<core::IUIService> uiService, std::shared_ptr<core::IAssetUnloader> assetUnloader,
                   std::shared_ptr<monetization::IShopController> shopController,
                   std::shared_ptr<core::IAnalyticsService> analytics,
                   std::shared_ptr<monetization::IAdsService> adsService,
                   std::shared_ptr<core::IAssetProvider> assetProvider,
                   std::shared_ptr<monetization::IDailyRewardsController> dailyRewardsController,
                   std::shared_ptr<IScriptEngineHost> engineHost, const std::shared_ptr<core::StorePage>& storePage);

Q_SIGNALS:
    void settlingChanged();

protected:
    void OnEnabled() override;
    void OnStarted() override;
    void OnDestroyed() override;

private:
    void OnVisibilityChanged(bool visible);
    void OnShown();
    base::Task<> Settle(base::CancellationToken token);
    void SetSettling(bool settling);
    void OnHidden();
    void HoldStage(bool held);

    bool IsLastEpisode() const;
    void UpdateNextEpisodeButtonState();
    bool IsNextEpisodePurchased() const;
    void ShowKeyDecisions();
    void SetNextEpisodeButtonState();
    void TryBuyNextEpisode();
    base::Task<> ShowConfirmationWindowInternal();
    base::Task<> OpenBuyTicketsWindow();
    void GoToNextEpisode();
    base::Task<> GoToEndScene();
    base::Task<> MarkStoryProgress();
    base::Task<> MarkEpisodeProgress();
    void ReloadEpisode();
    void OpenGooglePlay();
    script::Engine& Engine() const;

    EpisodeKeyDecisionsView* _decisionsView = nullptr;
    scene::Button* _buyNextEpisodeButton = nullptr;
    scene::Button* _nextEpisodeButton = nullptr;
    scene::Button* _openStoreButton = nullptr;
    scene::Button* _reloadButton = nullptr;
    RateUsView* _rateUsView = nullptr;
    scene::Label* _episodeNumber = nullptr;
    QUrl _storePage;

    std::shared_ptr<core::IGameSessionService> _gameSessionService;
    std::shared_ptr<rules::IServer> _server;
    std::shared_ptr<core::IUIService> _uiService;
    std::shared_ptr<core::IAssetUnloader> _assetUnloader;
    std::shared_ptr<monetization::IShopController> _shopController;
    std::shared_ptr<core::IAnalyticsService> _analyticsService;
    std::shared_ptr<monetization::IAdsService> _adsService;
    std::shared_ptr<core::IAssetProvider> _assetProvider;
    std::shared_ptr<monetization::IDailyRewardsController> _dailyRewardsController;
    std::shared_ptr<IScriptEngineHost> _engineHost;

    base::CancellationSource _tokenSource;
    base::Listener _listener;
    bool _shown = false;
    bool _settling = false;
    std::optional<base::CancellationSource> _settle;
    /// A purchase of the next episode is running; taps on the buy button wait for it to end.
    bool _buying = false;
};

} // namespace story
