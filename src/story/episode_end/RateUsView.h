#pragma once

#include "platform/scene/Component.h"

#include <QQmlComponent>
#include <QQuickItem>
#include <memory>
#include <string>
#include <vector>

namespace core {
class IAnalyticsService;
class IAssetUnloader;
} // namespace core

namespace story {

class StarRatingView;

/// The five-star rating of the end-of-episode window; every click reports the rating.
class RateUsView : public scene::Component {
    Q_OBJECT
    Q_PROPERTY(QQmlComponent* starTemplate MEMBER _starTemplate REQUIRED)
    Q_PROPERTY(QQuickItem* starsParent MEMBER _starsParent REQUIRED)

public:
    static constexpr int StarCount = 5;

    using Component::Component;

    /// Makes the five stars, recorded with `unloader`, for the episode that ratings are reported for.
    void Init(core::IAssetUnloader& unloader, std::shared_ptr<core::IAnalyticsService> analytics, std::string storyId,
              std::string episodeId);
    /// Lights stars 1 to `rating` and reports the rating.
    void UpdateRating(int rating);
    void DestroyStars();
    void SendAnalyticsEvent(int rating);

    const std::vector<StarRatingView*>& Stars() const { return _stars; }

private:
    QQmlComponent* _starTemplate = nullptr;
    QQuickItem* _starsParent = nullptr;
    std::vector<StarRatingView*> _stars;
    std::string _storyId;
    std::string _episodeId;
    std::shared_ptr<core::IAnalyticsService> _analyticsService;
};

} // namespace story
