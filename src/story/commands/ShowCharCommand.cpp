/*
 * Turns the id into placement variables, switches the character's scene object on, then runs a
 * generated script that moves the camera and the character. The variables must be set before the
 * script runs, because its text takes its values from them.
 */
#include "story/commands/ShowCharCommand.h"

#include "platform/script/Engine.h"
#include "story/actors/IStageCharacterActor.h"
#include "story/commands/MainCharactersId.h"

namespace story {

base::Task<> ShowCharCommand::Execute(base::CancellationToken) {
    script::Variables& variables = Variables();
    const std::string id = Id.Value();
    variables.Set("CharacterEmotion", id);
    // An id such as KQ.Happy gives KQ. Without a dot, find returns npos and substr keeps the whole
    // id.
    const std::string characterId = id.substr(0, id.find('.'));
    if (characterId == MainCharactersId::Melanie) {
        variables.Set("CharOffset", variables.GetText("MelanieOffset"));
        variables.Set("CameraOffset", "0.5");
    } else if (MainCharactersId::IsMainCharacter(characterId)) {
        variables.Set("CameraOffset", "-0.5");
        variables.Set("CharOffset", variables.GetText("RelativeOffsetLeft"));
    } else {
        variables.Set("CameraOffset", "0.5");
        variables.Set("CharOffset", variables.GetText("RelativeOffsetRight"));
    }
    // The whole id is searched, so the word may stand before or after the dot. Such an id skips
    // the switching on, but the script below still runs.
    if (id.find("Silhouette") == std::string::npos) {
        // A null view, or a view of another actor type, casts to null and is passed over.
        if (auto* actor = dynamic_cast<IStageCharacterActor*>(GetEngine().Characters().FindView(characterId))) {
            actor->SetSceneObjectActive(true);
        }
    }
    co_await RunGeneratedScript("ShowCharCommand generated script", ScriptText);
}

} // namespace story
