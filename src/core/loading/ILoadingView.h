#pragma once

#include <memory>
#include <string>

namespace core {

class AssetLoaderProgress;

/// Why the game could not start, as terms whose texts are whole sentences in the player's language; the details,
/// which only a developer reads, go to the log.
struct StartFailure {
    /// The catalogue or the stored profile could not be read.
    static constexpr const char* DataTerm = "UI/Start_Failed_Data";
    /// The catalogue offers no story to play.
    static constexpr const char* NoStoryTerm = "UI/Start_Failed_No_Story";
    /// The game's own files are missing or damaged.
    static constexpr const char* ContentTerm = "UI/Start_Failed_Content";
};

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
    /// Tells the player that the game could not start and why, with one of the `StartFailure` terms; the screen
    /// stays up.
    virtual void ShowStartFailure(const std::string& reasonTerm) = 0;
};

} // namespace core
