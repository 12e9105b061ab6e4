/*
 * Turns the commands run by the script player into progress events, one for each change of label.
 * StartTrack takes the main player of the engine the host has at that moment, so it must follow
 * the engine's making and be repeated for each new engine. The story, episode and balances are
 * read when an event is sent, not when tracking starts.
 */
#include "story/StoryProgressAnalyticsTracker.h"

#include "core/analytics/AnalyticsEventNames.h"
#include "core/analytics/AnalyticsParameterNames.h"
#include "platform/script/Engine.h"
#include "platform/script/Player.h"

namespace story {

StoryProgressAnalyticsTracker::StoryProgressAnalyticsTracker(std::shared_ptr<core::IAnalyticsService> analytics,
                                                             std::shared_ptr<core::IGameSessionService> session,
                                                             std::shared_ptr<rules::IServer> server,
                                                             std::shared_ptr<IScriptEngineHost> engineHost)
    : _analytics(std::move(analytics)), _session(std::move(session)), _server(std::move(server)),
      _engineHost(std::move(engineHost)) {}

StoryProgressAnalyticsTracker::~StoryProgressAnalyticsTracker() = default;

void StoryProgressAnalyticsTracker::StartTrack() {
    // Drops an earlier connection first, so repeated starts never report a command twice.
    StopTrack();
    script::Engine* engine = _engineHost->Engine();
    if (!engine) {
        return;
    }
    _playerService = &engine->MainPlayer();
    _playerService->CommandExecuted.Connect(
        *this, [this](const script::Script& script, const script::Item& item) { OnCommandExecuted(script, item); });
}

void StoryProgressAnalyticsTracker::StopTrack() {
    // Forgotten even when nothing was tracked, so the next run reports its first label although it
    // may equal the last one sent.
    _lastLabel.clear();
    if (_playerService) {
        _playerService->CommandExecuted.Disconnect(*this);
        _playerService = nullptr;
    }
}

void StoryProgressAnalyticsTracker::OnCommandExecuted(const script::Script& script, const script::Item& item) {
    // Items without a label leave the remembered one in place: A, A, none, A, B sends two events,
    // while A, B, A sends three.
    if (item.label.empty() || item.label == _lastLabel) {
        return;
    }
    using Names = core::AnalyticsParameterNames;
    _analytics->SendEvent(core::AnalyticsEventNames::StoryProgress, {{Names::StoryId, _session->ActiveStoryId()},
                                                                     {Names::EpisodeId, _session->ActiveEpisodeId()},
                                                                     {Names::Label, item.label},
                                                                     {Names::ScriptName, script.Name()},
                                                                     {Names::Popcorn, Balance(1)},
                                                                     {Names::Ticket, Balance(2)}});
    _lastLabel = item.label;
}

// A missing profile or a currency the profile does not list counts as 0.
std::int64_t StoryProgressAnalyticsTracker::Balance(std::int32_t currency) const {
    const auto* profile = _server->Profile();
    const auto* balance = profile ? profile->currencies.TryGet(currency) : nullptr;
    return balance ? *balance : 0;
}

} // namespace story
