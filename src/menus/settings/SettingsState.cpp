/*
 * Shows the settings screen and leads back to the main menu on the story the settings were opened
 * from. OnEntry() keeps the request in _payload, builds the screen and gives the view a callback
 * to OnBack(), which turns the kept story into a request for the menu.
 */
#include "menus/settings/SettingsState.h"

#include "base/Log.h"
#include "core/assets/IAssetProvider.h"
#include "core/assets/IAssetUnloader.h"
#include "core/states/RootMenuStateRequest.h"
#include "menus/SceneObjects.h"
#include "menus/settings/SettingsView.h"
#include "platform/assets/Template.h"
#include "platform/localization/LocalizationManager.h"
#include "platform/scene/Canvas.h"
#include "platform/scene/Scene.h"

#include <stdexcept>

namespace menus {

SettingsState::SettingsState(std::shared_ptr<core::IAssetProvider> assetProvider,
                             std::shared_ptr<core::GameStateMachine> stateMachine,
                             std::shared_ptr<localization::LocalizationManager> localization,
                             std::shared_ptr<scene::Scene> scene, std::shared_ptr<scene::Canvas> canvas)
    : _assetProvider(std::move(assetProvider)), _stateMachine(std::move(stateMachine)),
      _localization(std::move(localization)), _scene(std::move(scene)), _canvas(std::move(canvas)) {}

SettingsState::~SettingsState() = default;

base::Task<> SettingsState::OnEntry(core::StateRequestPtr request) {
    // Cleared first, so an entry without a request cannot go back to the story of an earlier
    // visit.
    _payload = nullptr;
    if (request) {
        auto settingsRequest = std::dynamic_pointer_cast<const core::SettingsStateRequest>(request);
        // The pointer cast yields null for another request type; throwing here keeps that apart
        // from the permitted case of no request at all.
        if (!settingsRequest) {
            throw std::bad_cast();
        }
        _payload = std::move(settingsRequest);
    }
    auto settingsTemplate = co_await _assetProvider->GetAssetAsync<assets::Template>(TemplateAddress);
    if (!settingsTemplate) {
        throw std::runtime_error("[SettingsState:OnEntry] the settings template did not load");
    }
    _resource->AddResource(settingsTemplate);
    QQuickItem* screen = _scene->Instantiate(settingsTemplate->Component(), _canvas->LayerItem(scene::Layer::Screens));
    // Attached before the view is looked up, so the screen is already registered with _resource if
    // the check below throws.
    _resource->AttachInstance(screen);
    _view = FindComponent<SettingsView>(screen);
    if (!_view) {
        throw std::runtime_error("[SettingsState:OnEntry] the settings template has no SettingsView");
    }
    _view->Init([this] { OnBack(); }, *_localization);
}

void SettingsState::OnBack() {
    // Entered without a request, the settings have no story to go back to; the menu then shows its last one.
    core::StateRequestPtr request;
    if (_payload) {
        request = std::make_shared<core::RootMenuStateRequest>(_payload->activeStory);
    }
    // The request is still null when there is no payload. RootMenuState::OnEntry() accepts that
    // and picks the story through its FallbackStory().
    base::Forget(_stateMachine->Fire(core::StateTrigger::ToRootMenu, std::move(request)));
}

} // namespace menus
