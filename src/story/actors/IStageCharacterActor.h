#pragma once

namespace story {

/// A character actor that owns a scene object of its own, which the stage commands switch on before a character
/// walks on and off after it has walked off.
class IStageCharacterActor {
public:
    virtual ~IStageCharacterActor() = default;
    virtual void SetSceneObjectActive(bool active) = 0;
};

} // namespace story
