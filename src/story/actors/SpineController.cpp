/*
 * Finds the skeleton and canvas on the template's root and turns the actor's requests into signals
 * for the template's handlers.
 */
#include "story/actors/SpineController.h"

#include "story/actors/RenderCanvas.h"
#include "story/actors/SpineSkeleton.h"

namespace story {

QString SpineController::Name() const {
    return Object() != nullptr ? Object()->objectName() : QString();
}

void SpineController::OnCreated() {
    SetUp();
}

void SpineController::SetUp() {
    _canvas = scene::FindComponent<RenderCanvas>(Object());
    _skeleton = scene::FindComponent<SpineSkeleton>(Object());
    if (_skeleton != nullptr) {
        // Loading here lets the canvas step below read the file's data at once; overwrite is
        // false, so a figure that is already loaded is kept.
        _skeleton->Initialize(false, false);
    }
    // Only an unset canvas takes the file's bounds: width 6, height 8, x 0 and y 4 give a size of
    // 6 by 8 and an offset of (0, 4).
    if (_canvas != nullptr && _canvas->IsUnset() && _skeleton != nullptr && _skeleton->Data() != nullptr) {
        const skeleton::CanvasData& canvas = _skeleton->Data()->canvas;
        _canvas->SetSize({canvas.width, canvas.height});
        _canvas->SetOffset({canvas.x, canvas.y});
    }
}

void SpineController::ChangeAppearance(const std::string& appearance, double, script::Easing,
                                       const std::optional<std::string>&) {
    if (appearance.empty()) {
        return;
    }
    Q_EMIT appearanceChanged(QString::fromStdString(appearance));
}

void SpineController::ChangeIsSpeaking(bool speaking) {
    Q_EMIT isSpeakingChanged(speaking);
}

void SpineController::SetAnimation(const QString& animation) {
    if (_skeleton != nullptr && _skeleton->Figure() != nullptr) {
        _skeleton->SetAnimation(0, animation, true);
    }
}

} // namespace story
