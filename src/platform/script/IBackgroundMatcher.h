#pragma once

namespace script {

/// Keeps a background's image fitted to the camera's view as the camera and the screen change. The stage
/// implements it; a background actor makes one when it is initialised and stops it when it goes.
class IBackgroundMatcher {
public:
    virtual ~IBackgroundMatcher() = default;
    virtual void Stop() = 0;
};

} // namespace script
