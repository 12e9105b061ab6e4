#pragma once

#include "platform/script/ChoicePanel.h"
#include "platform/script/IActorView.h"
#include "platform/script/IAudio.h"
#include "platform/script/IBackgroundMatcher.h"
#include "platform/script/ICameraView.h"
#include "platform/script/IPrinterView.h"
#include "platform/script/ITransitionalRenderer.h"
#include "platform/script/ManagedUI.h"

#include <memory>
#include <string_view>

namespace script {

class Engine;

/// What the presentation gives the engine: the views of printers, choices, windows, actors, the camera and sound.
/// A factory that answers none means the story's content has no such thing, which the line that asked reports.
class IStage {
public:
    virtual ~IStage() = default;

    virtual std::unique_ptr<IPrinterView> CreatePrinter(std::string_view name) = 0;
    virtual std::unique_ptr<ChoicePanel> CreateChoicePanel(std::string_view name) = 0;
    /// Made when the engine starts, for each window the engine is told of.
    virtual std::unique_ptr<ManagedUI> CreateUI(std::string_view name) = 0;
    /// Builds the actor class that the configuration names; the engine gives it its per-frame event, its lip sync
    /// and the renderers of this stage.
    virtual std::unique_ptr<IActorView> CreateActor(Engine& engine, std::string_view id, const ActorConfig& config) = 0;
    virtual ICameraView& Camera() = 0;
    virtual IAudio& Audio() = 0;

    /// For actors that draw their own image; none where the stage has no such renderer.
    virtual std::unique_ptr<ITransitionalRenderer> CreateTransitionalRenderer(std::string_view actorId) {
        return nullptr;
    }
    virtual std::unique_ptr<IBackgroundMatcher>
    CreateBackgroundMatcher(std::string_view actorId, const ActorConfig& config, ITransitionalRenderer& renderer) {
        return nullptr;
    }
};

} // namespace script
