/*
 * Keeps the state of one tracking run: the player being listened to and the last label sent.
 * StartTrack sets the first and StopTrack clears both, while the services are shared and stay for
 * the tracker's whole life.
 */
#pragma once

#include "base/Container.h"
#include "base/Listener.h"
#include "core/analytics/IAnalyticsService.h"
#include "core/analytics/IStoryProgressAnalyticsTracker.h"
#include "core/session/IGameSessionService.h"
#include "rules/server/IServer.h"
#include "story/IScriptEngineHost.h"

#include <memory>
#include <string>

namespace script {
class Player;
class Script;
struct Item;
} // namespace script

namespace story {

/// Sends "StoryProgress" whenever the story's script reaches a label other than the last one sent.
class StoryProgressAnalyticsTracker final : public base::Listener, public core::IStoryProgressAnalyticsTracker {
public:
    using Inject = base::Deps<core::IAnalyticsService, core::IGameSessionService, rules::IServer, IScriptEngineHost>;

    StoryProgressAnalyticsTracker(std::shared_ptr<core::IAnalyticsService> analytics,
                                  std::shared_ptr<core::IGameSessionService> session,
                                  std::shared_ptr<rules::IServer> server,
                                  std::shared_ptr<IScriptEngineHost> engineHost);
    ~StoryProgressAnalyticsTracker() override;

    /// Follows the running engine's script player; nothing when no engine runs.
    void StartTrack() override;
    void StopTrack() override;

private:
    void OnCommandExecuted(const script::Script& script, const script::Item& item);
    std::int64_t Balance(std::int32_t currency) const;

    std::shared_ptr<core::IAnalyticsService> _analytics;
    std::shared_ptr<core::IGameSessionService> _session;
    std::shared_ptr<rules::IServer> _server;
    std::shared_ptr<IScriptEngineHost> _engineHost;
    // Borrowed from the engine and null while not tracking. StopTrack disconnects through it, so
    // it has to run before that engine is destroyed.
    script::Player* _playerService = nullptr;
    // Empty until the first event of a run; as items with an empty label are skipped, it cannot
    // hide a real label.
    std::string _lastLabel;
};

} // namespace story
