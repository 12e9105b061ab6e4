/*
 * Declares a state whose data spans one visit: the request kept on entry decides where the way
 * back leads, and the view is the screen built for that visit.
 */
#pragma once

#include "base/Container.h"
#include "core/assets/IAssetProvider.h"
#include "core/states/BaseState.h"
#include "core/states/GameStateMachine.h"
#include "core/states/SettingsStateRequest.h"
#include "menus/settings/SettingsView.h"
#include "platform/localization/LocalizationManager.h"
#include "platform/scene/Canvas.h"
#include "platform/scene/Scene.h"

#include <QPointer>
#include <memory>

namespace menus {

/// The settings state: the language screen, and back to the main menu on the story it was opened from.
class SettingsState final : public core::BaseState {
public:
    using Inject = base::Deps<core::IAssetProvider, core::GameStateMachine, localization::LocalizationManager,
                              scene::Scene, scene::Canvas>;

    static constexpr const char* TemplateAddress = "Settings";

    SettingsState(std::shared_ptr<core::IAssetProvider> assetProvider,
                  std::shared_ptr<core::GameStateMachine> stateMachine,
                  std::shared_ptr<localization::LocalizationManager> localization, std::shared_ptr<scene::Scene> scene,
                  std::shared_ptr<scene::Canvas> canvas);
    ~SettingsState() override;

    void OnBack();
    // Null until an entry has built the screen.
    SettingsView* View() const { return _view; }

protected:
    base::Task<> OnEntry(core::StateRequestPtr request) override;

private:
    std::shared_ptr<core::IAssetProvider> _assetProvider;
    std::shared_ptr<core::GameStateMachine> _stateMachine;
    std::shared_ptr<localization::LocalizationManager> _localization;
    std::shared_ptr<scene::Scene> _scene;
    std::shared_ptr<scene::Canvas> _canvas;
    // Shared ownership keeps the request, and the story in it, available after OnEntry() has
    // finished, until OnBack() needs it. Null when the entry carried no request.
    std::shared_ptr<const core::SettingsStateRequest> _payload;
    // A tracking pointer: the screen is registered with _resource and not owned here, so this
    // turns null when the view is destroyed.
    QPointer<SettingsView> _view;
};

} // namespace menus
