/*
 * Shows and hides the loading screen by driving a single fade over the alpha of an optional group.
 * Hide goes through FadeTo, which starts the fade and requests a frame; OnFrame then steps it and
 * makes the object invisible at zero alpha. Show stops a fade under way first, so that its last
 * step cannot hide the screen again.
 */
#include "core/loading/LoadingView.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace core {
namespace {

// The tolerance is relative, one part in a million: 0.9999995 counts as 1. Against 0 it shrinks
// along with the value, so only the tiny absolute floor is left and the alpha must be practically
// zero.
bool Approximately(double a, double b) {
    const double scale = std::max(std::abs(a), std::abs(b));
    return std::abs(b - a) < std::max(1e-6 * scale, 8.0 * std::numeric_limits<float>::denorm_min());
}

} // namespace

void LoadingView::Show() {
    _fade.Stop();
    if (_canvasGroup != nullptr) {
        _canvasGroup->SetAlpha(1);
    }
    SetObjectActive(true);
}

void LoadingView::Hide() {
    FadeTo(0, HideDuration, true);
}

void LoadingView::FadeTo(double target, Seconds duration, bool eased) {
    _fade.Stop();
    target = std::clamp(target, 0.0, 1.0);
    if (Approximately(target, 1)) {
        SetObjectActive(true);
    }
    if (_canvasGroup == nullptr) {
        return;
    }
    _fade.Start(_canvasGroup, target, duration, eased);
    RequestFrame();
}

void LoadingView::OnFrame(Seconds deltaTime) {
    if (_fade.Step(deltaTime) && _canvasGroup != nullptr && Approximately(_canvasGroup->Alpha(), 0)) {
        SetObjectActive(false);
    }
}

void LoadingView::SetLoadingProgress(std::shared_ptr<const AssetLoaderProgress> progress) {
    _progressView->Init(progress);
    // The function holds its own share of the progress and reads it without a null check, so the
    // progress must not be null. It truncates: 0.999 gives 99.
    _progressView->SetProgressFunc(
        [progress] { return static_cast<std::int32_t>(progress->ProgressPercent() * 100.0F); });
}

void LoadingView::ShowStartFailure(const std::string& reasonTerm) {
    Show();
    // Another loading screen may have come up since; the player must read this one.
    if (Object() != nullptr && Object()->parentItem() != nullptr) {
        QQuickItem* canvas = Object()->parentItem();
        // The search covers the canvas itself and its siblings: with z values of 0, 3 and 5 it
        // moves to 6.
        qreal top = canvas->z();
        if (canvas->parentItem() != nullptr) {
            for (QQuickItem* sibling : canvas->parentItem()->childItems()) {
                top = std::max(top, sibling->z());
            }
        }
        canvas->setZ(top + 1);
    }
    if (_progressView != nullptr && _progressView->Object() != nullptr) {
        _progressView->Object()->setVisible(false);
    }
    if (_failureText != nullptr) {
        _failureText->SetTerm(QString::fromStdString(reasonTerm));
        _failureText->SetActive(true);
    }
}

void LoadingView::ResetAlpha() {
    SetAlpha(1);
}

void LoadingView::SetAlpha(double alpha) {
    if (_canvasGroup != nullptr) {
        _canvasGroup->SetAlpha(alpha);
    }
}

void LoadingView::SetObjectActive(bool active) {
    if (Object() != nullptr) {
        Object()->setVisible(active);
    }
}

} // namespace core
