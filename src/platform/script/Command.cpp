#include "platform/script/Command.h"

#include "platform/script/Parameter.h"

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
