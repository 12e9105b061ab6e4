#pragma once

#include "base/Container.h"
#include "platform/scene/Component.h"
#include "platform/scene/Label.h"

#include <memory>
#include <optional>

namespace scene {

/// Where the story script plays, for the debug overlay.
class IScriptSpot {
public:
    virtual ~IScriptSpot() = default;

    /// The script engine's playback spot as text, or none while the engine is not running.
    virtual std::optional<QString> Current() const = 0;
};

/// A debug overlay: where the story script is, and the frame rate.
class DebugView : public Component {
    Q_OBJECT
    Q_PROPERTY(scene::Label* scriptLineText MEMBER _scriptLineText)
    Q_PROPERTY(scene::Label* fpsText MEMBER _fpsText)

public:
    using Inject = base::Deps<IScriptSpot>;
    using Component::Component;

    void Construct(std::shared_ptr<IScriptSpot> scriptSpot) { _scriptSpot = std::move(scriptSpot); }

protected:
    void OnFrame(Seconds deltaTime) override;

private:
    Label* _scriptLineText = nullptr;
    Label* _fpsText = nullptr;
    std::shared_ptr<IScriptSpot> _scriptSpot;
    double _deltaTime = 0;
};

} // namespace scene
