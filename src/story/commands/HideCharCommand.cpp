#include "story/commands/HideCharCommand.h"

#include "platform/script/Engine.h"
#include "story/actors/IStageCharacterActor.h"
#include "story/commands/MainCharactersId.h"

namespace story {

base::Task<> HideCharCommand::Execute(base::CancellationToken token) {
    const std::string id = Id.Value();
    const std::string characterId = id.substr(0, id.find('.'));
    Variables().Set("CharacterEmotion", id);
    Variables().Set("CharOffset", MainCharactersId::IsMainCharacter(characterId) ? "0" : "100");
    co_await RunGeneratedScript("HideCharCommand generated script", ScriptText);
    if (auto* actor = dynamic_cast<IStageCharacterActor*>(GetEngine().Characters().FindView(characterId))) {
        actor->SetSceneObjectActive(false);
        // The engine keeps the actor as shown where it walked to; a save must bring it back off stage, not at the
        // edge of the screen where the switched-off object stood.
        co_await GetEngine().Characters().Change(characterId, script::ActorChange{.visible = false}, token);
    }
}

} // namespace story
