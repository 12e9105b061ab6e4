/*
 * Brings the session in line with the script the main player is on, then has the server store the
 * progress and, once that is close to 1, open what follows.
 */
#include "story/commands/MarkEpisodeProgressCommand.h"

#include "core/session/IGameSessionService.h"
#include "platform/script/Engine.h"
#include "rules/server/IServer.h"

#include <cmath>

namespace story {

base::Task<> MarkEpisodeProgressCommand::Execute(base::CancellationToken) {
    auto server = Server();
    auto session = Session();
    // The story's own player: this command also runs from scripts generated beside it.
    if (const script::Script* played = GetEngine().MainPlayer().PlayedScript()) {
        // The progress and the episode id below are read from the session, so it has to follow the
        // played script before either is taken.
        if (played->Name() != session->ActiveStoryScript()) {
            session->SetActiveStoryScript(played->Name());
            session->SetActiveEpisodeId(played->Name(), *server->Config());
        }
    }
    const float progress = session->CalculateEpisodeProgress();
    const std::string episodeId = session->ActiveEpisodeId();
    // An episode without a progress entry is not stored, yet the check below still runs for it.
    if (server->Profile()->episodesProgress.Contains(episodeId)) {
        co_await server->MarkEpisodeProgress(episodeId, progress);
    }
    // Compared with a tolerance because the progress is a float: 0.995 counts as finished, 0.98
    // does not.
    if (std::fabs(progress - 1.0F) < 0.01F) {
        co_await server->AddAvailableEpisode(session->ActiveStoryId(), episodeId);
    }
}

} // namespace story
