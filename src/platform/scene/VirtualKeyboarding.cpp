/*
 * Asks Qt how much of the screen a visible on-screen keyboard covers, and gives the answer in
 * pixels or as a share. The two readers fetch live values on each call and keep none. HeightFrom
 * and RatioFrom are plain arithmetic on the numbers they are given, so they work without a screen.
 */
#include "platform/scene/VirtualKeyboarding.h"

#include <QGuiApplication>
#include <QInputMethod>
#include <QScreen>
#include <algorithm>
#include <cmath>

namespace scene {
namespace {

int DisplayPixels() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen == nullptr ? 0 : static_cast<int>(std::lround(screen->size().height() * screen->devicePixelRatio()));
}

double KeyboardPixels() {
    const QInputMethod* input = QGuiApplication::inputMethod();
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (input == nullptr || !input->isVisible()) {
        return 0;
    }
    // Scaled by the same ratio as DisplayPixels, so that the two can be compared: a height of 300
    // at ratio 2 gives 600.
    return input->keyboardRectangle().height() * (screen == nullptr ? 1.0 : screen->devicePixelRatio());
}

} // namespace

int VirtualKeyboarding::HeightFrom(double keyboardPixels, int displayPixels) {
    const auto height = static_cast<long long>(std::nearbyint(std::max(keyboardPixels, 0.0)));
    return height < displayPixels ? static_cast<int>(height) : 0;
}

float VirtualKeyboarding::RatioFrom(double keyboardPixels, int displayPixels) {
    if (displayPixels <= 0) {
        return 0;
    }
    // The check above keeps this from dividing by zero; 600 of 2400 pixels gives 0.25.
    const float ratio =
        static_cast<float>(HeightFrom(keyboardPixels, displayPixels)) / static_cast<float>(displayPixels);
    return std::clamp(ratio, 0.0F, 1.0F);
}

int VirtualKeyboarding::GetKeyboardHeight(bool /*includeInput*/) {
    return HeightFrom(KeyboardPixels(), DisplayPixels());
}

float VirtualKeyboarding::GetKeyboardHeightRatio(bool /*includeInput*/) {
    return RatioFrom(KeyboardPixels(), DisplayPixels());
}

} // namespace scene
