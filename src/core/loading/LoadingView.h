#pragma once

#include "core/loading/AssetLoaderProgress.h"
#include "core/loading/AssetLoaderProgressView.h"
#include "core/loading/ILoadingView.h"
#include "platform/scene/Component.h"
#include "platform/scene/Fade.h"
#include "platform/scene/Group.h"
#include "platform/scene/Label.h"

#include <memory>

namespace core {

/// The loading screen that covers the game while it starts and while it changes states: shown at once, hidden
/// with a fade, and showing the download of story content meanwhile.
class LoadingView : public scene::Component, public ILoadingView {
    Q_OBJECT
    Q_PROPERTY(core::AssetLoaderProgressView* progressView MEMBER _progressView REQUIRED)
    Q_PROPERTY(scene::Group* canvasGroup MEMBER _canvasGroup)
    /// Where the screen says that the game could not start; hidden until then.
    Q_PROPERTY(scene::Label* failureText MEMBER _failureText)

public:
    static constexpr Seconds HideDuration{0.5};

    using Component::Component;

    /// Full opacity and active now; a fade under way stops.
    void Show() override;
    /// Fades out over half a second on an eased curve, then deactivates.
    void Hide() override;
    /// A target of 1 activates the screen at once; a target of 0 deactivates it once reached.
    void FadeTo(double target, Seconds duration, bool eased);
    void SetLoadingProgress(std::shared_ptr<const AssetLoaderProgress> progress) override;
    /// Stays up at full opacity, in front of any other loading screen, with the failure text in place of the
    /// download progress.
    void ShowStartFailure(const std::string& reasonTerm) override;

    void ResetAlpha();
    void SetAlpha(double alpha);
    bool IsFading() const { return _fade.IsRunning(); }

protected:
    void OnFrame(Seconds deltaTime) override;
    bool HasFrameWork() const override { return _fade.IsRunning(); }

private:
    void SetObjectActive(bool active);

    AssetLoaderProgressView* _progressView = nullptr;
    scene::Group* _canvasGroup = nullptr;
    scene::Label* _failureText = nullptr;
    scene::Fade _fade;
};

} // namespace core
