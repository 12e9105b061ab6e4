#pragma once

#include "base/Container.h"
#include "base/Task.h"
#include "monetization/ads/AdReadiness.h"
#include "platform/scene/Button.h"
#include "platform/scene/Component.h"

#include <QQuickItem>
#include <memory>

namespace core {
class IGameSessionService;
}
namespace monetization {
class IStoryAdsManager;
}
namespace rules {
class IServer;
}

namespace story {

/// The episode's reward on the end-of-episode window: take it, or watch an ad to take it doubled.
///
/// The panel shows whenever the window shows on an episode whose reward is still untaken, so every episode of a
/// session offers its own reward; taking it, or a watched ad, puts it away. When no ad plays, or the player closes
/// it early, the reward stays on offer. While no ad is ready the doubling button stands greyed with a waiting
/// caption.
class EndEpisodeRewardPanelView : public scene::Component {
    Q_OBJECT
    Q_PROPERTY(QQuickItem* panel MEMBER _panel REQUIRED)
    Q_PROPERTY(scene::Button* confirmButton MEMBER _confirmButton REQUIRED)
    Q_PROPERTY(scene::Button* doublingRewardButton MEMBER _doublingRewardButton REQUIRED)

public:
    using Inject = base::Deps<rules::IServer, core::IGameSessionService, monetization::IStoryAdsManager>;
    using Component::Component;

    void Construct(std::shared_ptr<rules::IServer> server, std::shared_ptr<core::IGameSessionService> gameSession,
                   std::shared_ptr<monetization::IStoryAdsManager> storyAdsManager);

    bool IsOffered() const { return _panel->isVisible(); }

protected:
    void OnStarted() override;
    void OnEnabled() override;

private:
    bool IsRewardTaken() const;
    void TakeReward();
    void TakeDoubleReward();
    base::Task<> TakeDoubleRewardAsync();
    void ShowDoublingButton();

    QQuickItem* _panel = nullptr;
    scene::Button* _confirmButton = nullptr;
    scene::Button* _doublingRewardButton = nullptr;
    std::shared_ptr<rules::IServer> _server;
    std::shared_ptr<core::IGameSessionService> _gameSessionService;
    std::shared_ptr<monetization::IStoryAdsManager> _storyAdsManager;
    monetization::AdReadiness _adReadiness;
    QString _doublingTerm; ///< the button's caption while an ad is ready, as the template has it
    bool _adReady = false;
    bool _adShowing = false;
};

} // namespace story
