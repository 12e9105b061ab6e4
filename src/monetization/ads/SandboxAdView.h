#pragma once

#include "platform/scene/Button.h"
#include "platform/scene/Component.h"
#include "platform/scene/Label.h"

#include <functional>

namespace monetization {

/// The sandbox network's full-screen ad: what it pays, a countdown, then a close button that collects the reward;
/// closing before the countdown ends gives none.
class SandboxAdView : public scene::Component {
    Q_OBJECT
    Q_PROPERTY(scene::Label* countdownText MEMBER _countdownText REQUIRED)
    Q_PROPERTY(scene::Label* rewardText MEMBER _rewardText REQUIRED)
    Q_PROPERTY(scene::Button* closeButton MEMBER _closeButton REQUIRED)
    Q_PROPERTY(double seconds MEMBER _seconds)

public:
    static constexpr const char* SkipTerm = "Sandbox/Ad_Close_Early";
    static constexpr const char* CollectTerm = "Sandbox/Ad_Collect";
    static constexpr const char* CountdownTerm = "Sandbox/Ad_Countdown";

    using Component::Component;

    /// `rewardTerm` says what the ad pays; with none the card says nothing of it. `closed` learns whether the ad ran
    /// to its end.
    void Init(const QString& rewardTerm, std::function<void(bool)> closed);
    bool Finished() const { return _left <= 0; }

protected:
    void OnFrame(Seconds deltaTime) override;

private:
    void ShowLeft();

    scene::Label* _countdownText = nullptr;
    scene::Label* _rewardText = nullptr;
    scene::Button* _closeButton = nullptr;
    double _seconds = 5;
    double _left = 5;
    int _shownSeconds = -1;
    std::function<void(bool)> _closed;
};

} // namespace monetization
