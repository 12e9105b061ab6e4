/*
 * Works out the characters' places from the window's size and writes them to the engine's script
 * variables. It may run more than once; a later run overwrites the values.
 */
#include "story/stage/RelativeCharactersPlacement.h"

#include "platform/script/Engine.h"
#include "story/IScriptEngineHost.h"
#include "story/stage/StagePositions.h"

#include <QQuickWindow>
#include <QScreen>

namespace story {

void RelativeCharactersPlacement::SetStartPositions() {
    script::Engine* engine = _engineHost ? _engineHost->Engine() : nullptr;
    QQuickWindow* window = Object() ? Object()->window() : nullptr;
    // Without an engine or a window the variables stay as they were.
    if (engine == nullptr || window == nullptr) {
        return;
    }
    // Device pixels: 360 by 800 at ratio 3 counts as 1080 by 2400.
    const QSize pixels = window->size() * window->devicePixelRatio();
    const StagePositions positions = StagePositions::ForScreen(pixels.width(), pixels.height());
    script::Variables& variables = engine->GetVariables();
    variables.Set("RelativeOffsetRight", positions.right);
    variables.Set("RelativeOffsetLeft", positions.left);
    variables.Set("MelanieOffset", positions.melanie);
}

} // namespace story
