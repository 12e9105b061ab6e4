#pragma once

#include "base/Cancellation.h"
#include "base/LifetimeBound.h"
#include "base/Task.h"

#include <string>
#include <string_view>
#include <vector>

namespace script {

class Engine;
class Parameter;
class Player;
class Script;
struct Item;

/// A command that script lines run ("@name parameter:value"): the engine's own and the game's.
///
/// A command declares its parameters as public members (StringParameter, IntegerParameter, ...) named as scripts
/// write them. The engine makes a new command object for every line it runs, fills in the parameters the line
/// gives and awaits Execute; a member coroutine ends as cancelled when the engine drops the command (a reset or
/// the end of the engine).
class Command : public base::LifetimeBound {
public:
    Command() = default;
    Command(const Command&) = delete;
    Command& operator=(const Command&) = delete;
    virtual ~Command() = default;

    virtual base::Task<> Execute(base::CancellationToken token) = 0;

    /// Whether the player waits for the command before it goes on; commands with a "wait" parameter answer it.
    virtual bool WaitsForCompletion() const { return true; }

    const std::vector<Parameter*>& Parameters() const { return _parameters; }
    Parameter* FindParameter(std::string_view name) const;

    /// Set by the player before Execute.
    void Bind(Engine& engine, Player& player, const Script& script, const Item& item);

protected:
    Engine& GetEngine() const { return *_engine; }
    /// The player that runs the line.
    Player& GetPlayer() const { return *_player; }
    const Script& GetScript() const { return *_script; }
    const Item& GetItem() const { return *_item; }
    /// Runs a script made from a text on the engine; its faults are told against the line that runs this command.
    base::Task<> RunGeneratedScript(std::string name, std::string text, base::CancellationToken token = {});

private:
    friend class Parameter;
    void AddParameter(Parameter& parameter) { _parameters.push_back(&parameter); }

    std::vector<Parameter*> _parameters;
    Engine* _engine = nullptr;
    Player* _player = nullptr;
    const Script* _script = nullptr;
    const Item* _item = nullptr;
};

} // namespace script
