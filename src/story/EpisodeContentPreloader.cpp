/*
 * Loads the assets under one label and brackets the load with a started and a finished analytics
 * event; a failed load throws before the finished one. While the load runs, a second coroutine
 * polls its download status and passes it on to the caller's progress object, if there is one.
 * Preloading the next episode just works out which label follows and goes down the same path
 * without progress.
 */
#include "story/EpisodeContentPreloader.h"

#include "base/Awaitables.h"
#include "base/Log.h"
#include "core/analytics/AnalyticsEventNames.h"
#include "core/analytics/AnalyticsParameterNames.h"
#include "core/analytics/IAnalyticsService.h"
#include "core/loading/AssetLoaderProgress.h"
#include "platform/assets/AssetSystem.h"
#include "platform/assets/LoadOperation.h"
#include "story/TimedStep.h"

#include <algorithm>

namespace story {

namespace {

constexpr const char* LogPrefix = "[EpisodeContentPreloader:PreloadEpisodeAssets]";

} // namespace

EpisodeContentPreloader::EpisodeContentPreloader(std::shared_ptr<core::IAnalyticsService> analyticsService,
                                                 std::shared_ptr<assets::AssetSystem> assets)
    : _analyticsService(std::move(analyticsService)), _assets(std::move(assets)) {}

base::Task<> EpisodeContentPreloader::PreloadEpisodeAssets(std::string episodeId, core::AssetLoaderProgress* progress) {
    _analyticsService->SendEvent(core::AnalyticsEventNames::EpisodePreloadingStarted,
                                 core::AnalyticsParameters{{core::AnalyticsParameterNames::EpisodeId, episodeId}});
    TimedStep step(LogPrefix);

    // The operation is kept neither here nor anywhere: what it loaded stays loaded for the rest of the run.
    assets::LoadOperation operation = _assets->LoadByLabel(episodeId);
    // Runs beside the wait below on its own copy of the operation. It writes through the raw
    // pointer until the load is done, so a given progress object has to outlive the load.
    base::Forget(ReportProgress(operation, progress));
    co_await operation.WhenDone();
    if (operation.Failed()) {
        throw assets::AssetLoadError(operation.Error());
    }
    for (const auto& asset : operation.Assets()) {
        base::log::Info("{} object {} loaded", LogPrefix, asset->Address());
    }
    base::log::Info("{} end. Episode {} Execution time: {}", LogPrefix, episodeId, step.Elapsed().count());
    // The cast drops the fraction: a load of 2.9 s is sent as 2, one under a second as 0.
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(step.Elapsed()).count();
    _analyticsService->SendEvent(
        core::AnalyticsEventNames::EpisodePreloadingFinished,
        core::AnalyticsParameters{{core::AnalyticsParameterNames::EpisodeId, episodeId},
                                  {core::AnalyticsParameterNames::Duration, static_cast<std::int32_t>(seconds)}});
}

base::Task<> EpisodeContentPreloader::PreloadNextEpisodeAssets(std::string episodeId,
                                                               const protomodel::config::MetaConfig& config) {
    for (const auto& [storyId, story] : config.stories) {
        const auto& episodes = story.episodes;
        const auto found = std::find(episodes.begin(), episodes.end(), episodeId);
        if (found == episodes.end()) {
            continue;
        }
        if (std::next(found) != episodes.end()) {
            co_await PreloadEpisodeAssets(*std::next(found), nullptr);
        }
        // Ends the search at the first story that lists the episode, even if another story lists
        // it too. With episodes e1, e2, e3, "e2" preloads e3 and "e3" preloads nothing.
        co_return;
    }
}

base::Task<> EpisodeContentPreloader::ReportProgress(assets::LoadOperation operation,
                                                     core::AssetLoaderProgress* progress) {
    while (!operation.IsDone()) {
        // Waiting before reading lets the pass in which the load finishes still report the final
        // status. A load already done at the first check reports nothing.
        co_await base::NextFrame();
        if (progress != nullptr) {
            const assets::DownloadStatus status = operation.Status();
            progress->Report(status.totalBytes, status.downloadedBytes, status.isDone);
        }
    }
}

} // namespace story
