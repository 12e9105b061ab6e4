#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Label.h"

#include <functional>
#include <optional>

namespace scene {

/// A debug overlay: where the story script is, and the frame rate.
class DebugView : public Component {
    Q_OBJECT
    Q_PROPERTY(scene::Label* scriptLineText MEMBER _scriptLineText)
    Q_PROPERTY(scene::Label* fpsText MEMBER _fpsText)

public:
    /// The script engine's playback spot as text, or none while the engine is not running.
    using ScriptPosition = std::function<std::optional<QString>()>;

    using Component::Component;

    void SetScriptPosition(ScriptPosition position) { _scriptPosition = std::move(position); }

protected:
    void OnFrame(Seconds deltaTime) override;

private:
    Label* _scriptLineText = nullptr;
    Label* _fpsText = nullptr;
    ScriptPosition _scriptPosition;
    double _deltaTime = 0;
};

} // namespace scene
