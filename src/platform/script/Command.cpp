#include "platform/script/Command.h"

#include "platform/script/Engine.h"
#include "platform/script/Parameter.h"
#include "platform/script/Player.h"
#include "platform/script/Script.h"

namespace script {

Parameter* Command::FindParameter(std::string_view name) const {
    for (Parameter* parameter : _parameters) {
        if (parameter->Name() == name) {
            return parameter;
        }
    }
    return nullptr;
}

void Command::Bind(Engine& engine, Player& player, const Script& script, const Item& item) {
    _engine = &engine;
    _player = &player;
    _script = &script;
    _item = &item;
}

} // namespace script

namespace script {

base::Task<> Command::RunGeneratedScript(std::string name, std::string text, base::CancellationToken token) {
    // A command run by a generated script passes on the story's line that started it all.
    ScriptPlace origin = _player->FaultOrigin().value_or(ScriptPlace{_script->Name(), _item->line, _script->File()});
    return _engine->RunScript(std::move(name), std::move(text), token, std::move(origin));
}

} // namespace script
