#pragma once

#include <memory>
#include <string>

namespace core {

class AssetLoaderProgress;

/// A loading screen that covers the game while it starts or changes states.
class ILoadingView {
public:
    virtual ~ILoadingView() = default;

    /// Full opacity at once.
    virtual void Show() = 0;
    /// Starts the fade-out; returns at once.
    virtual void Hide() = 0;
    /// Shows the download of story content.
    virtual void SetLoadingProgress(std::shared_ptr<const AssetLoaderProgress> progress) = 0;
    /// Tells the player that the game could not start and why; the screen stays up.
    virtual void ShowStartFailure(const std::string& reason) = 0;
};

} // namespace core
