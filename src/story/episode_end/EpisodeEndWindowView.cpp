/*
 * Drives the end-of-episode window from the visibility changes of a script-managed UI. A show
 * fills the views from the session's active story and episode and starts a short settling period;
 * a hide cancels that period and disposes of what was built. The buttons lead either into a ticket
 * purchase, which runs as a coroutine guarded by a flag, or into story scripts that mark progress
 * and jump to the end scene. The asset unloader ties these paths together: rows, stars and the
 * buy-tickets template are recorded with it and released on hide or destruction. Construct must
 * come before OnStarted, which needs the script engine host.
 */
#include "story/episode_end/EpisodeEndWindowView.h"

#include "base/Awaitables.h"
#include "base/Log.h"
#include "core/analytics/AnalyticsEventNames.h"
#include "core/analytics/AnalyticsParameterNames.h"
#include "core/analytics/IAnalyticsService.h"
#include "core/assets/IAssetProvider.h"
#include "core/assets/IAssetUnloader.h"
#include "core/session/IGameSessionService.h"
#include "core/session/StorePage.h"
#include "core/windows/IUIService.h"
#include "monetization/ads/IAdsService.h"
#include "monetization/shop/IShopController.h"
#include "monetization/tickets/IBuyTicketsView.h"
#include "monetization/tickets/IDailyRewardsController.h"
#include "platform/assets/Template.h"
#include "platform/scene/Device.h"
#include "platform/scene/Scene.h"
#include "platform/script/Engine.h"
#include "platform/script/ManagedUI.h"
#include "platform/script/UIManager.h"
#include "rules/server/IServer.h"
#include "story/IScriptEngineHost.h"
#include "story/StoryView.h"
#include "story/stage/StoryStageView.h"

#include <QPointer>
#include <algorithm>
#include <stdexcept>

namespace story {

namespace {

// Key of the ticket balance in the profile's currencies map.
constexpr std::int32_t TicketCurrency = 2;

/// The entry after `episodeId` in the story's list; none for the last entry or an episode not listed.
const std::string* NextEpisodeId(const protomodel::story::StoryConfig& story, const std::string& episodeId) {
    // With episodes a, b, c, the id "a" yields "b", while "c" and an unknown id yield null. The
    // not-found test must come first, since stepping past end() is undefined. The result points
    // into the config's own list and is valid only as long as that list is.
    const auto found = std::find(story.episodes.begin(), story.episodes.end(), episodeId);
    if (found == story.episodes.end() || std::next(found) == story.episodes.end()) {
        return nullptr;
    }
    return &*std::next(found);
}

// Looks only at direct QObject children, which include non-visual ones that childItems() would
// leave out. The cast is dynamic because the search is for an interface, not for a QObject class.
// Returns null if no child implements it.
monetization::IBuyTicketsView* BuyTicketsViewOn(QQuickItem& object) {
    for (QObject* child : object.children()) {
        if (auto* view = dynamic_cast<monetization::IBuyTicketsView*>(child)) {
            return view;
        }
    }
    return nullptr;
}

} // namespace

// Cancels here as well as in OnDestroyed, so that work waiting on this token is told to stop even
// if the object goes away without that callback.
EpisodeEndWindowView::~EpisodeEndWindowView() {
    _tokenSource.Cancel();
}

// The parameters follow the order of the Inject list in the header; change both together. The
// store page must not be null: its address is read here, and only the resulting URL is kept.
void EpisodeEndWindowView::Construct(
    std::shared_ptr<core::IGameSessionService> gameSession, std::shared_ptr<rules::IServer> server,
    std::shared_ptr<core::IUIService> uiService, std::shared_ptr<core::IAssetUnloader> assetUnloader,
    std::shared_ptr<monetization::IShopController> shopController, std::shared_ptr<core::IAnalyticsService> analytics,
    std::shared_ptr<monetization::IAdsService> adsService, std::shared_ptr<core::IAssetProvider> assetProvider,
    std::shared_ptr<monetization::IDailyRewardsController> dailyRewardsController,
    std::shared_ptr<IScriptEngineHost> engineHost, const std::shared_ptr<core::StorePage>& storePage) {
    _gameSessionService = std::move(gameSession);
    _server = std::move(server);
    _uiService = std::move(uiService);
    _assetUnloader = std::move(assetUnloader);
    _shopController = std::move(shopController);
    _analyticsService = std::move(analytics);
    _adsService = std::move(adsService);
    _assetProvider = std::move(assetProvider);
    _dailyRewardsController = std::move(dailyRewardsController);
    _engineHost = std::move(engineHost);
    _storePage = QUrl(QString::fromStdString(storePage->address));
}

// Callers get a reference and need no null check of their own: a missing host and a host without
// an engine both end in the same exception.
script::Engine& EpisodeEndWindowView::Engine() const {
    script::Engine* engine = _engineHost ? _engineHost->Engine() : nullptr;
    if (engine == nullptr) {
        throw std::logic_error("the end-of-episode window runs without a story engine");
    }
    return *engine;
}

void EpisodeEndWindowView::OnStarted() {
    _buyNextEpisodeButton->OnClick(this, [this] { TryBuyNextEpisode(); });
    _nextEpisodeButton->OnClick(this, [this] { GoToNextEpisode(); });
    _reloadButton->OnClick(this, [this] { ReloadEpisode(); });
    _openStoreButton->OnClick(this, [this] { OpenGooglePlay(); });
    // The subscription comes before the visibility check, so a show cannot slip in between
    // unnoticed. If both report the same show, OnVisibilityChanged drops the second.
    script::ManagedUI& window = Engine().UI().Get(WindowName);
    window.VisibilityChanged.Connect(_listener, [this](bool visible) { OnVisibilityChanged(visible); });
    // The window's object only starts once it is first shown, which may be that show itself.
    if (window.IsVisible()) {
        OnVisibilityChanged(true);
    }
}

// Works even without a server or session, because the helpers it relies on answer false when these
// are null.
void EpisodeEndWindowView::OnEnabled() {
    UpdateNextEpisodeButtonState();
}

// The null checks cover a component destroyed before Construct handed it its services.
void EpisodeEndWindowView::OnDestroyed() {
    _tokenSource.Cancel();
    if (_assetUnloader) {
        _assetUnloader->Dispose();
    }
    if (_uiService) {
        _uiService->HideEndEpisodeRewardPanel();
    }
}

// Acts on changes only. A repeated "visible" would otherwise run OnShown twice and add a second
// set of decision rows and stars beneath the first.
void EpisodeEndWindowView::OnVisibilityChanged(bool visible) {
    if (visible == _shown) {
        return;
    }
    _shown = visible;
    if (visible) {
        OnShown();
    } else {
        OnHidden();
    }
}

void EpisodeEndWindowView::OnShown() {
    const std::string& storyId = _gameSessionService->ActiveStoryId();
    const std::string& episodeId = _gameSessionService->ActiveEpisodeId();
    // The stars and the decision rows are recorded with the same unloader, so the Dispose in
    // OnHidden covers both.
    _rateUsView->Init(*_assetUnloader, _analyticsService, storyId, episodeId);
    ShowKeyDecisions();
    SetNextEpisodeButtonState();
    _episodeNumber->SetText(QString::number(_server->Config()->episodes.At(episodeId).episodeNumber));
    base::Forget(_uiService->EpisodeEndWindowShownRaiseEvent());
    HoldStage(true);
    // Comes after SetNextEpisodeButtonState and has the final say on the buy and next buttons. At
    // a story's last episode both end up inactive and the store button is left as the way on.
    UpdateNextEpisodeButtonState();
    // Each show gets a fresh source, because OnHidden cancels the previous one. It is built on the
    // window's token, so that destroying the window stops the wait too.
    _settle.emplace(std::initializer_list<base::CancellationToken>{_tokenSource.Token()});
    base::Forget(Settle(_settle->Token()));
}

// Settling ends here only if the full 800 ms pass. A cancelled wait does not reach the last line,
// which is why OnHidden resets the flag itself.
base::Task<> EpisodeEndWindowView::Settle(base::CancellationToken token) {
    SetSettling(true);
    co_await base::Delay(SettlingTime, token);
    SetSettling(false);
}

// Signals real changes only, so bindings on `settling` are not re-evaluated when OnHidden clears a
// flag that is already clear.
void EpisodeEndWindowView::SetSettling(bool settling) {
    if (_settling != settling) {
        _settling = settling;
        Q_EMIT settlingChanged();
    }
}

void EpisodeEndWindowView::OnHidden() {
    // Without this, an old wait could cut short the next show's settling. Hidden at 300 ms and
    // shown again at 500 ms, the first wait would end at 800 ms, only 300 ms into the new show.
    if (_settle) {
        _settle->Cancel();
    }
    SetSettling(false);
    // Drops the rating view's star pointers before the unloader disposes of the instances, so none
    // is left behind for a later click or show.
    _rateUsView->DestroyStars();
    _assetUnloader->Dispose();
    _uiService->HideEndEpisodeRewardPanel();
    HoldStage(false);
    base::Forget(_uiService->EpisodeEndWindowHiddenRaiseEvent());
}

// Called with true on show and false on hide; the two must stay paired or the figures remain held.
// Does nothing when there is no scene or no stage in it.
void EpisodeEndWindowView::HoldStage(bool held) {
    // The card covers the stage but for its edges, where the scrim dims it: its figures need not breathe there.
    if (auto* stage = OwnerScene() != nullptr ? OwnerScene()->FindObjectOfType<StoryStageView>(true) : nullptr) {
        stage->HoldFigures(held);
    }
}

// Relies on episodeNumber counting from 1 in list order: in a story of 10 episodes, number 10 is
// the last. Missing config, session, story or episode gives false.
bool EpisodeEndWindowView::IsLastEpisode() const {
    const auto* config = _server ? _server->Config() : nullptr;
    if (config == nullptr || !_gameSessionService) {
        return false;
    }
    const auto* story = config->stories.TryGet(_gameSessionService->ActiveStoryId());
    const auto* episode = config->episodes.TryGet(_gameSessionService->ActiveEpisodeId());
    return story != nullptr && episode != nullptr &&
           static_cast<std::size_t>(episode->episodeNumber) == story->episodes.size();
}

// Shows at most one of the two buttons: next if the following episode is purchased, buy if it is
// not and there is one, neither at the last episode. Both become interactable again because
// GoToNextEpisode disables them.
void EpisodeEndWindowView::UpdateNextEpisodeButtonState() {
    const bool purchased = IsNextEpisodePurchased();
    _buyNextEpisodeButton->SetInteractable(true);
    _nextEpisodeButton->SetInteractable(true);
    _nextEpisodeButton->SetActive(purchased);
    _buyNextEpisodeButton->SetActive(!purchased && !IsLastEpisode());
}

bool EpisodeEndWindowView::IsNextEpisodePurchased() const {
    const auto* config = _server ? _server->Config() : nullptr;
    const auto* profile = _server ? _server->Profile() : nullptr;
    if (config == nullptr || profile == nullptr || !_gameSessionService) {
        return false;
    }
    const std::string& storyId = _gameSessionService->ActiveStoryId();
    const auto* story = config->stories.TryGet(storyId);
    const std::string* next = story ? NextEpisodeId(*story, _gameSessionService->ActiveEpisodeId()) : nullptr;
    // No following episode counts as not purchased, which keeps the next button hidden at the end
    // of a story.
    if (next == nullptr) {
        return false;
    }
    // The profile may hold no record yet for the story or the episode; either gap means not
    // purchased.
    const auto* record = profile->stories.TryGet(storyId);
    const auto* episode = record ? record->episodes.TryGet(*next) : nullptr;
    return episode != nullptr && episode->purchased;
}

void EpisodeEndWindowView::ShowKeyDecisions() {
    const std::string& episodeId = _gameSessionService->ActiveEpisodeId();
    const auto* record = _server->Profile()->keyDecisions.TryGet(episodeId);
    // An episode without a record is logged and leaves the list empty; the rest of the show
    // carries on.
    if (record == nullptr) {
        base::log::Error("Failed to find key decisions for episode: {}", episodeId);
        return;
    }
    _decisionsView->Init(record->decisions, _server->GetUnopenedDecisions(episodeId), *_assetUnloader,
                         *_server->Config());
}

// Acts only at the story's last episode, where it offers the store page and marks the story
// completed. Uses At rather than TryGet, so the active story and episode are expected to be in the
// config. The marking scripts start on each show of that episode.
void EpisodeEndWindowView::SetNextEpisodeButtonState() {
    const auto& config = *_server->Config();
    const auto& story = config.stories.At(_gameSessionService->ActiveStoryId());
    const auto& episode = config.episodes.At(_gameSessionService->ActiveEpisodeId());
    if (static_cast<std::size_t>(episode.episodeNumber) != story.episodes.size()) {
        return;
    }
    _buyNextEpisodeButton->SetActive(false);
    _openStoreButton->SetActive(true);
    base::Forget(MarkStoryProgress());
}

void EpisodeEndWindowView::TryBuyNextEpisode() {
    // One purchase at a time: a second tap while the first runs would spend a second ticket.
    if (_buying) {
        return;
    }
    // Set before the task starts: should the task run to its end at once, it clears the flag
    // itself, and setting it afterwards would block further taps.
    _buying = true;
    base::Forget(ShowConfirmationWindowInternal());
}

// With a balance of 0 this opens the buy-tickets window and makes no purchase afterwards, so the
// player has to tap buy again. With any other balance it asks the shop for the episode item and
// moves on only if that reports success.
base::Task<> EpisodeEndWindowView::ShowConfirmationWindowInternal() {
    try {
        const auto* tickets = _server->Profile()->currencies.TryGet(TicketCurrency);
        // A missing balance is treated as an error, unlike a balance of 0, which is an ordinary
        // case.
        if (tickets == nullptr) {
            throw std::runtime_error("the profile has no ticket balance");
        }
        if (*tickets == 0) {
            co_await OpenBuyTicketsWindow();
        } else if (co_await _shopController->Purchase(EpisodeAccessItem)) {
            GoToNextEpisode();
        }
    } catch (const base::OperationCancelled&) {
        throw; // the window is gone; nothing of it may be touched
    } catch (...) {
        _buying = false;
        throw;
    }
    _buying = false;
}

base::Task<> EpisodeEndWindowView::OpenBuyTicketsWindow() {
    auto windowTemplate = co_await _assetProvider->GetAssetAsync<assets::Template>(BuyTicketsAddress);
    if (!windowTemplate) {
        throw std::runtime_error("the buy-tickets window could not be loaded");
    }
    // Recorded before the steps below that can throw, so the template is released with the
    // window's other assets even if one of them fails.
    _assetUnloader->AddResource(windowTemplate);
    auto* storyView = OwnerScene()->FindObjectOfType<StoryView>();
    if (storyView == nullptr || storyView->Object() == nullptr) {
        throw std::runtime_error("the scene has no StoryView for the buy-tickets window");
    }
    QPointer<QQuickItem> window = OwnerScene()->Instantiate(windowTemplate->Component(), storyView->Object());
    auto* view = BuyTicketsViewOn(*window);
    if (view == nullptr) {
        // The window is already in the scene at this point, and without a view nothing would close
        // it, so it is removed before throwing.
        OwnerScene()->Destroy(window.data());
        throw std::runtime_error("the buy-tickets window has no view");
    }
    // Its back button runs only the action it is handed: without one the player could not leave it.
    scene::Scene* scene = OwnerScene();
    // Captures the scene and the item instead of `this`, so closing does not touch this view. The
    // QPointer turns null once the item is deleted, and a later call then does nothing.
    auto close = [scene, window] {
        if (window) {
            scene->Destroy(window.data());
        }
    };
    co_await view->Init(_shopController->Dispatcher(), _server, _adsService, _shopController, _dailyRewardsController,
                        _tokenSource.Token(), close);
}

// Reached from the next button and from a successful purchase. Both buttons are disabled first, so
// a second tap cannot start the end scene again; the next UpdateNextEpisodeButtonState enables
// them. The unlock and the end-scene scripts are started without waiting for one another. If no
// episode follows, the unlock is skipped but the end scene still runs.
void EpisodeEndWindowView::GoToNextEpisode() {
    _buyNextEpisodeButton->SetInteractable(false);
    _nextEpisodeButton->SetInteractable(false);
    const auto& config = *_server->Config();
    const std::string& storyId = _gameSessionService->ActiveStoryId();
    if (const auto* story = config.stories.TryGet(storyId)) {
        if (const std::string* next = NextEpisodeId(*story, _gameSessionService->ActiveEpisodeId())) {
            base::Forget(_server->UnlockEpisode(storyId, *next));
        }
    }
    base::Forget(GoToEndScene());
    _uiService->HideEndEpisodeRewardPanel();
}

// Progress is marked first, because the second script hides this window and jumps to another
// label.
base::Task<> EpisodeEndWindowView::GoToEndScene() {
    co_await MarkEpisodeProgress();
    co_await Engine().RunScript("GoToEndScene", ScriptText);
}

// The story is marked only after the episode's own script has finished; if that one throws, the
// story stays unmarked.
base::Task<> EpisodeEndWindowView::MarkStoryProgress() {
    co_await MarkEpisodeProgress();
    co_await Engine().RunScript("MarkCompletedStory", ScriptText3);
}

base::Task<> EpisodeEndWindowView::MarkEpisodeProgress() {
    co_await Engine().RunScript("MarkEpisodeProgress", ScriptText2);
}

void EpisodeEndWindowView::ReloadEpisode() {
    // The ids in the event are read after this call, so they name whatever the session then
    // reports as active.
    _gameSessionService->RestartActiveEpisode();
    _analyticsService->SendEvent(core::AnalyticsEventNames::EpisodeRestarted,
                                 {{core::AnalyticsParameterNames::StoryId, _gameSessionService->ActiveStoryId()},
                                  {core::AnalyticsParameterNames::EpisodeId, _gameSessionService->ActiveEpisodeId()}});
}

void EpisodeEndWindowView::OpenGooglePlay() {
    _analyticsService->SendEvent(core::AnalyticsEventNames::GoToRateApp, {});
    scene::Device::OpenUrl(_storePage);
}

} // namespace story
