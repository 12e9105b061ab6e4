#pragma once

namespace core {

/// Reports each new script label that the player reaches while a story plays.
class IStoryProgressAnalyticsTracker {
public:
    virtual ~IStoryProgressAnalyticsTracker() = default;
    /// Called once the story has been entered.
    virtual void StartTrack() = 0;
    /// Called when the story is left; the next start sends its first label again.
    virtual void StopTrack() = 0;
};

} // namespace core
