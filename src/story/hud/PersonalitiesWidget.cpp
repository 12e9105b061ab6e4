/*
 * Shows one element per personality value of a single character and keeps them current through
 * server events. Init subscribes, clears the container and rebuilds the elements from profile and
 * config, indexing them by personality id. That map serves both the change events and the clicks:
 * a click hides the other elements and activates an invisible background, and a click on the
 * background restores them all. Dispose ends the subscription and the background's click handling.
 */
#include "story/hud/PersonalitiesWidget.h"

#include "base/Log.h"
#include "core/assets/IAssetProvider.h"
#include "platform/scene/Scene.h"
#include "rules/server/IServer.h"
#include "rules/server/MetaEvents.h"
#include "story/hud/PersonalityUIElement.h"

namespace story {

void PersonalitiesWidget::OnCreated() {
    // Stays off until an element is clicked, so that it takes no clicks meant for what lies around
    // the widget.
    _invisibleBackground->SetActive(false);
}

void PersonalitiesWidget::Init(const protomodel::player::Profile& profile, const protomodel::config::MetaConfig& config,
                               const std::string& storyId, const std::string& characterId,
                               std::shared_ptr<core::IAssetProvider> assetProvider,
                               std::shared_ptr<rules::IServer> server) {
    _server = std::move(server);
    _characterId = characterId;
    _server->Subscribe<rules::PersonalityChangedEvent>(
        _listener, [this](rules::PersonalityChangedEvent& event) { OnPersonalityChanged(event); });

    // The map is emptied before its elements are destroyed, so it holds no pointers to them.
    // Clearing the container keeps a repeated Init from stacking a second set.
    _personalityUIElements.clear();
    for (QQuickItem* child : _container->childItems()) {
        OwnerScene()->Destroy(child);
    }

    const auto* story = profile.stories.TryGet(storyId);
    const auto* character = story ? story->personalitiesByCharacter.TryGet(characterId) : nullptr;
    // Without recorded values for this character the widget stays empty, though still subscribed.
    if (character == nullptr) {
        return;
    }
    for (const auto& [personalityId, value] : character->personalityValues) {
        const auto* personality = config.personalities.TryGet(personalityId);
        if (personality == nullptr) {
            base::log::Error("PersonalitiesWidget:Init failed to find personality config by id: {}", personalityId);
            // One unknown id costs only its own element; the remaining values are still shown.
            continue;
        }
        QQuickItem* object = OwnerScene()->Instantiate(*_personalityUIElementTemplate, _container);
        auto* element = scene::FindComponent<PersonalityUIElement>(object);
        if (element == nullptr) {
            OwnerScene()->Destroy(object);
            throw std::runtime_error("the personality template has no PersonalityUIElement");
        }
        // Started without waiting, so the loop goes on to the next element and this one enters the
        // map at once, ready for change events.
        base::Forget(element->Init(
            personalityId, personality->Icon, value, QString::fromStdString(personality->Title),
            QString::fromStdString(personality->Description),
            [this](const std::string& id) { OnPersonalityClicked(id); }, assetProvider));
        _personalityUIElements[personalityId] = element;
    }
    _invisibleBackground->OnClick(this, [this] { OnInvisibleBackgroundClicked(); });
}

void PersonalitiesWidget::Dispose() {
    _invisibleBackground->RemoveClickHandlers();
    if (_server) {
        _server->UnsubscribeListener(_listener);
    }
}

// The clicked element is left as it is and the rest are hidden. The background then catches the
// next click outside it.
void PersonalitiesWidget::OnPersonalityClicked(const std::string& personalityId) {
    for (const auto& [id, element] : _personalityUIElements) {
        if (id != personalityId) {
            element->HidePersonalityElement();
        }
    }
    _invisibleBackground->SetActive(true);
}

void PersonalitiesWidget::OnInvisibleBackgroundClicked() {
    for (const auto& [id, element] : _personalityUIElements) {
        element->HideDescriptionPanel();
        // Undoes the hiding done by OnPersonalityClicked; this runs for all elements, since the
        // clicked one is not remembered.
        element->Object()->setVisible(true);
    }
    _invisibleBackground->SetActive(false);
}

void PersonalitiesWidget::OnPersonalityChanged(const rules::PersonalityChangedEvent& event) {
    // The widget shows the main character only; another character may share a personality id.
    if (event.characterId != _characterId) {
        return;
    }
    const auto found = _personalityUIElements.find(event.personalityId);
    // An id without an element, such as one skipped in Init, is ignored.
    if (found != _personalityUIElements.end()) {
        found->second->UpdateValue(event.newValue);
    }
}

} // namespace story
