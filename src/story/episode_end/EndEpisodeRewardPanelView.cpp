/*
 * Offers the active episode's reward and hides the panel once it is taken. Each enabling checks
 * the profile again and watches ad readiness, whose callback refreshes the doubling button. The
 * single reward goes straight to the server, while the doubled one goes through the ads manager
 * and depends on the ad having been watched.
 */
#include "story/episode_end/EndEpisodeRewardPanelView.h"

#include "base/Task.h"
#include "core/session/IGameSessionService.h"
#include "monetization/ads/IStoryAdsManager.h"
#include "rules/server/IServer.h"

namespace story {

void EndEpisodeRewardPanelView::Construct(std::shared_ptr<rules::IServer> server,
                                          std::shared_ptr<core::IGameSessionService> gameSession,
                                          std::shared_ptr<monetization::IStoryAdsManager> storyAdsManager) {
    _server = std::move(server);
    _gameSessionService = std::move(gameSession);
    _storyAdsManager = std::move(storyAdsManager);
}

void EndEpisodeRewardPanelView::OnStarted() {
    _confirmButton->OnClick(this, [this] { TakeReward(); });
    _doublingRewardButton->OnClick(this, [this] { TakeDoubleReward(); });
}

void EndEpisodeRewardPanelView::OnEnabled() {
    // Enabled each time the window shows: the episode now active decides.
    _panel->setVisible(!IsRewardTaken());
    // The caption is read once, before ShowDoublingButton can replace it. Read again on a later
    // enabling, it could be the waiting caption.
    if (_doublingTerm.isEmpty()) {
        _doublingTerm = _doublingRewardButton->Term();
    }
    if (_storyAdsManager) {
        _storyAdsManager->WatchAdReadiness(_adReadiness, [this](bool ready) {
            _adReady = ready;
            ShowDoublingButton();
        });
    }
}

void EndEpisodeRewardPanelView::ShowDoublingButton() {
    // Readiness may change while an ad is up, so both flags count here: a ready callback during
    // the ad does not free the button.
    _doublingRewardButton->SetInteractable(_adReady && !_adShowing);
    _doublingRewardButton->SetTerm(_adReady ? _doublingTerm : QString(monetization::AdReadiness::WaitingTerm));
}

bool EndEpisodeRewardPanelView::IsRewardTaken() const {
    const auto* profile = _server ? _server->Profile() : nullptr;
    // Without a server or profile the reward counts as taken, which keeps the panel hidden.
    if (profile == nullptr) {
        return true;
    }
    const auto* story = profile->stories.TryGet(_gameSessionService->ActiveStoryId());
    const auto* episode = story ? story->episodes.TryGet(_gameSessionService->ActiveEpisodeId()) : nullptr;
    // A story or episode with no entry in the profile counts as untaken, so its reward is offered.
    return episode != nullptr && episode->rewardTaken;
}

void EndEpisodeRewardPanelView::TakeReward() {
    base::Forget(_server->TakeEndEpisodeReward(_gameSessionService->ActiveStoryId(),
                                               _gameSessionService->ActiveEpisodeId(), false));
    // Hidden without waiting for the server's answer, so the buttons cannot be tapped again in the
    // meantime.
    _panel->setVisible(false);
}

void EndEpisodeRewardPanelView::TakeDoubleReward() {
    base::Forget(TakeDoubleRewardAsync());
}

base::Task<> EndEpisodeRewardPanelView::TakeDoubleRewardAsync() {
    // While the ad is up, a second tap must not start another nor take the single reward beside the doubled one.
    _confirmButton->SetInteractable(false);
    _adShowing = true;
    ShowDoublingButton();
    const bool watched = co_await _storyAdsManager->ShowRewarded();
    // Both buttons are released whether or not the ad was watched, so the player can still take
    // the single reward or try another ad.
    _confirmButton->SetInteractable(true);
    _adShowing = false;
    ShowDoublingButton();
    // Without a watched ad nothing was granted: the reward stays on offer.
    if (watched) {
        _panel->setVisible(false);
    }
}

} // namespace story
