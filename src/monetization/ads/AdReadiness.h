#pragma once

#include "base/Listener.h"

#include <functional>
#include <memory>
#include <string>

namespace monetization {

class IAdsService;

/// Tells a watch-an-ad button whether the network has a rewarded ad ready for it, at once and after every change,
/// so that the button can stand greyed with a waiting caption while there is none and take taps once there is. It
/// asks the network for an ad when it starts watching. The button's owner holds it; the watch ends with it.
class AdReadiness final : public base::Listener {
public:
    /// The caption of a watch-an-ad button while its ad is on its way.
    static constexpr const char* WaitingTerm = "Shop/Ad_Loading";

    /// Watches the placement's rewarded ad in place of whatever it watched before.
    void Watch(std::shared_ptr<IAdsService> ads, std::string placement, std::function<void(bool ready)> shown);
    void Stop();
    /// Asks the network for an ad, as after a tap that found none; a load already under way or an ad already
    /// there makes it a no-op.
    void Load() const;
    bool Ready() const;

private:
    void Tell() const;

    std::shared_ptr<IAdsService> _ads;
    std::string _placement;
    std::function<void(bool)> _shown;
};

} // namespace monetization
