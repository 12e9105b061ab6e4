/*
 * Fills one element with an icon, a value and its texts, opens the description on a tap and plays
 * a scale pulse when the value changes. UpdateValue only records the pulse and asks for a frame;
 * OnFrame then moves the scale and swaps the number at the peak. The group's scale at creation is
 * kept as the scale on which a finished pulse ends.
 */
#include "story/hud/PersonalityUIElement.h"

#include "core/assets/IAssetProvider.h"
#include "platform/assets/Asset.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace story {

void PersonalityUIElement::OnCreated() {
    _restScale = _canvasGroup->scale();
    _button->OnClick(this, [this] { OnTapped(); });
    HideDescriptionPanel();
}

void PersonalityUIElement::OnDestroyed() {
    if (_button != nullptr) {
        _button->RemoveClickHandlers();
    }
    // Each entry into a story fills new elements; a sprite kept here would be held once more every time.
    if (_iconSprite != nullptr && _assetProvider != nullptr) {
        _assetProvider->ReleaseAsset(std::move(_iconSprite));
    }
}

base::Task<> PersonalityUIElement::Init(std::string id, std::string iconAddress, std::int32_t value, QString titleTerm,
                                        QString descriptionTerm, OnClicked onClicked,
                                        std::shared_ptr<core::IAssetProvider> assetProvider) {
    _id = std::move(id);
    _onClicked = std::move(onClicked);
    _assetProvider = assetProvider;
    // The texts are set after this wait, so they stay unfilled until the icon has arrived.
    _iconSprite = co_await assetProvider->GetAssetAsync<assets::Asset>(std::move(iconAddress));
    _icon->SetSprite(_iconSprite.get());
    _valueText->SetText(QString::number(value));
    _titleText->SetTerm(titleTerm);
    _descriptionText->SetTerm(descriptionTerm);
}

void PersonalityUIElement::OnTapped() {
    _descriptionPanel->setVisible(!_descriptionPanel->isVisible());
    if (_onClicked) {
        _onClicked(_id);
    }
    // Stays off until HideDescriptionPanel turns it on again, so the next tap cannot toggle the
    // panel.
    _button->SetInteractable(false);
}

void PersonalityUIElement::HidePersonalityElement() {
    _canvasGroup->SetAlpha(0);
    _button->SetInteractable(false);
}

void PersonalityUIElement::HideDescriptionPanel() {
    _descriptionPanel->setVisible(false);
    _button->SetInteractable(true);
    _canvasGroup->SetAlpha(1);
}

// Replaces a running pulse: a value whose peak was not reached yet is skipped in favour of the
// newer one.
void PersonalityUIElement::UpdateValue(std::int32_t value) {
    // A pulse cut short rises from where it stands, but still comes back to the rest scale.
    _pulse = Pulse{_canvasGroup->scale(), value};
    RequestFrame();
}

void PersonalityUIElement::OnFrame(Seconds deltaTime) {
    if (!_pulse) {
        return;
    }
    const double half = _duration * 0.5;
    Pulse& pulse = *_pulse;
    if (!pulse.falling) {
        if (pulse.elapsed < half) {
            // Fast at first, slowing towards the peak: from 1.0 to 1.2 in a 1 s pulse, 0.25 s
            // gives t = 0.71 and a scale of 1.14.
            const double t = std::clamp(std::sin(pulse.elapsed / half * std::numbers::pi / 2), 0.0, 1.0);
            _canvasGroup->setScale(pulse.from + (_maxScale - pulse.from) * t);
            pulse.elapsed += deltaTime.count();
            return;
        }
        _canvasGroup->setScale(_maxScale);
        _valueText->SetText(QString::number(pulse.value));
        pulse.falling = true;
        pulse.elapsed = 0;
    }
    if (pulse.elapsed < half) {
        const double t = std::clamp(1 - std::cos(pulse.elapsed / half * std::numbers::pi / 2), 0.0, 1.0);
        _canvasGroup->setScale(_maxScale + (_restScale - _maxScale) * t);
        pulse.elapsed += deltaTime.count();
        return;
    }
    // A duration of 0 skips both halves and gets here in a single frame, with the new value
    // already set.
    _canvasGroup->setScale(_restScale);
    _pulse.reset();
}

} // namespace story
