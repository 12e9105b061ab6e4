/*
 * Ties one callback to the readiness of one rewarded placement, by listening to the ads service's
 * signal and asking the service afresh each time it fires.
 */
#include "monetization/ads/AdReadiness.h"

#include "base/Task.h"
#include "monetization/ads/IAdsService.h"

namespace monetization {

void AdReadiness::Watch(std::shared_ptr<IAdsService> ads, std::string placement,
                        std::function<void(bool ready)> shown) {
    // Drops the earlier connection first; otherwise the old service would go on calling this
    // listener after _ads had been replaced.
    Stop();
    _ads = std::move(ads);
    _placement = std::move(placement);
    _shown = std::move(shown);
    if (!_ads) {
        return;
    }
    _ads->ReadinessChanged.Connect(*this, [this] { Tell(); });
    // Reports the present state before loading, so the button is right at once and later changes
    // reach it through the signal.
    Tell();
    Load();
}

void AdReadiness::Stop() {
    if (_ads) {
        _ads->ReadinessChanged.Disconnect(*this);
    }
    _ads.reset();
    _shown = nullptr;
}

void AdReadiness::Load() const {
    if (_ads) {
        base::Forget(_ads->LoadUnitAd(UnitAdType::RewardAd, _placement, {}));
    }
}

bool AdReadiness::Ready() const {
    return _ads && _ads->IsReady(UnitAdType::RewardAd, _placement);
}

void AdReadiness::Tell() const {
    // A copy: what it tells may watch something else, which replaces the callback while it runs.
    if (const auto shown = _shown) {
        shown(Ready());
    }
}

} // namespace monetization
