/*
 * Builds a row of stars from a template and turns a click on one into a rating. A click lights the
 * stars up to the chosen one and sends an analytics event with the story and episode ids stored by
 * Init. Init adds to the star list, so DestroyStars has to run between two calls.
 */
#include "story/episode_end/RateUsView.h"

#include "core/analytics/AnalyticsEventNames.h"
#include "core/analytics/AnalyticsParameterNames.h"
#include "core/analytics/IAnalyticsService.h"
#include "core/assets/IAssetUnloader.h"
#include "platform/scene/Scene.h"
#include "story/episode_end/StarRatingView.h"

#include <stdexcept>

namespace story {

void RateUsView::Init(core::IAssetUnloader& unloader, std::shared_ptr<core::IAnalyticsService> analytics,
                      std::string storyId, std::string episodeId) {
    _storyId = std::move(storyId);
    _episodeId = std::move(episodeId);
    _analyticsService = std::move(analytics);
    for (int index = 0; index < StarCount; ++index) {
        QQuickItem* object = OwnerScene()->Instantiate(*_starTemplate, _starsParent);
        // Recorded before the component check, so the instance is still cleaned up if the throw
        // below is taken.
        unloader.AttachInstance(object);
        auto* star = scene::FindComponent<StarRatingView>(object);
        if (star == nullptr) {
            throw std::runtime_error("the star template of the rating has no StarRatingView");
        }
        star->SetIndex(index);
        // Indexes start at 0 and ratings at 1: the third star has index 2 and reports 3. The
        // rating is captured by value, since the loop variable changes.
        star->OnClickHandler([this, rating = index + 1] { UpdateRating(rating); });
        _stars.push_back(star);
    }
}

void RateUsView::UpdateRating(int rating) {
    for (StarRatingView* star : _stars) {
        // Each star is turned off first, so a lower rating also clears stars lit before. For a
        // rating of 3, indexes 0 to 2 are lit again and 3 and 4 stay dark.
        star->DeactivateStar();
        if (star->GetIndex() < rating) {
            star->ActivateStar();
        }
    }
    SendAnalyticsEvent(rating);
}

void RateUsView::DestroyStars() {
    for (StarRatingView* star : _stars) {
        star->DestroyStar();
    }
    // The stars are on their way out, so their pointers must not be kept.
    _stars.clear();
}

void RateUsView::SendAnalyticsEvent(int rating) {
    // Ratings of 0 or less are not reported, nor is anything sent before Init has supplied the
    // service.
    if (rating <= 0 || !_analyticsService) {
        return;
    }
    _analyticsService->SendEvent(core::AnalyticsEventNames::EpisodeRated,
                                 {{core::AnalyticsParameterNames::StoryId, _storyId},
                                  {core::AnalyticsParameterNames::EpisodeId, _episodeId},
                                  {core::AnalyticsParameterNames::Rate, std::int32_t{rating}}});
}

} // namespace story
