#pragma once

#include "base/Container.h"
#include "platform/scene/Component.h"

#include <memory>

namespace story {

class IScriptEngineHost;

/// Writes where characters stand on this screen ("RelativeOffsetLeft", "RelativeOffsetRight", "MelanieOffset")
/// once, when the stage starts; the show command reads them.
class RelativeCharactersPlacement : public scene::Component {
    Q_OBJECT

public:
    using Inject = base::Deps<IScriptEngineHost>;

    explicit RelativeCharactersPlacement(QObject* parent = nullptr) : scene::Component(parent) {}

    void Construct(std::shared_ptr<IScriptEngineHost> engineHost) { _engineHost = std::move(engineHost); }
    void SetStartPositions();

protected:
    void OnStarted() override { SetStartPositions(); }

private:
    std::shared_ptr<IScriptEngineHost> _engineHost;
};

} // namespace story
