/*
 * Builds the parts of a story run, joins them, and controls their start and end. The constructor
 * registers the built-in commands and makes the managers; Start adds the windows, the frame
 * updates and the services, and Destroy takes them down again. Scripts made at run time play in
 * RunScript on a player of their own, tied to the token of _generated, so that StopScripts ends
 * them along with the main player. A line that fails while playing goes to ReportFault, whereas
 * Validate gathers the faults of a whole script and throws them together.
 */
#include "platform/script/Engine.h"

#include "base/Log.h"
#include "base/SystemRandom.h"
#include "platform/script/BuiltinCommands.h"
#include "platform/script/Parameter.h"

#include <fmt/format.h>
#include <stdexcept>

namespace script {

Engine::Engine(EngineOptions options)
    : _options(std::move(options)), _localization(_options.sourceLocale, _options.locales) {
    // Checked before the managers are made, because they take references from the stage.
    if (!_options.stage) {
        throw std::invalid_argument("an engine needs a stage");
    }
    RegisterBuiltinCommands(_commands);
    // Validate looks in _commands at the time of the call, so commands that the game registers
    // after construction count as well.
    _scripts = std::make_unique<ScriptLibrary>(
        _options.scripts, _localization, [this](const Script& script) { Validate(script); }, _options.inspector);
    _printers = std::make_unique<PrinterManager>(*_options.stage, _options.charactersPerSecond);
    _choices = std::make_unique<ChoiceManager>(*this, *_options.stage, _options.defaultChoicePanel);
    _characters = std::make_unique<ActorManager>(*this, *_options.stage, ActorConfig::Kind::Character);
    _backgrounds = std::make_unique<ActorManager>(*this, *_options.stage, ActorConfig::Kind::Background);
    _camera = std::make_unique<Camera>(_options.stage->Camera());
    _ui = std::make_unique<UIManager>(*this, *_options.stage);
    _audio = std::make_unique<AudioManager>(_options.stage->Audio());
    _input = std::make_unique<InputManager>(*_printers);
    _state = std::make_unique<StateManager>(*this, _options.rollbackCapacity);
    _player = std::make_unique<Player>(*this, true);
    if (!_options.random) {
        _ownRandom = std::make_unique<base::SystemRandom>();
    }
    // Lip sync: a speaker's mouth moves while its line is being revealed.
    _printers->PrintStarted.Connect(*this, [this](TextPrinter& printer) {
        if (!printer.Text().authorId.empty()) {
            _characters->SetSpeaking(printer.Text().authorId, true);
        }
    });
    _printers->PrintFinished.Connect(*this, [this](TextPrinter& printer) {
        if (!printer.Text().authorId.empty()) {
            _characters->SetSpeaking(printer.Text().authorId, false);
        }
    });
}

Engine::~Engine() {
    Destroy();
}

base::Task<> Engine::Start() {
    if (_started) {
        co_return;
    }
    // Set before the await, so that a second call while the services are still starting returns at
    // once instead of starting them twice.
    _started = true;
    _ui->Create(_options.windows);
    // Its listeners redraw what changed, and whatever changes asks for its own frames (a figure's animation, a
    // tween's wait), so the signal keeps no frame coming by itself.
    _frames = base::FrameClock::Main().OnFrame([this](base::FrameClock::Duration dt) { Updated.Emit(dt); },
                                               [] { return false; });
    co_await _services.Start(*this);
}

void Engine::Destroy() {
    // Scripts end first, while the services and windows they may use still exist.
    StopScripts();
    _player->Reset();
    _frames.Reset();
    _services.Destroy();
    _ui->Destroy();
    _started = false;
}

base::Task<> Engine::RunScript(std::string name, std::string text, base::CancellationToken token,
                               std::optional<ScriptPlace> origin) {
    auto script = _scripts->Build(std::move(name), text);
    // The run ends when either the caller's token or StopScripts cancels it.
    base::CancellationSource linked{token, _generated.Token()};
    Player player(*this, false);
    if (origin) {
        player.ReportFaultsAt(std::move(*origin));
    }
    co_await player.PlayToEnd(std::move(script), linked.Token());
}

void Engine::StopScripts() {
    _player->Stop();
    _generated.Cancel();
    // Scripts that start later need a token that is not already cancelled.
    _generated = base::CancellationSource();
}

VariableLookup Engine::Lookup() const {
    // The lambda reads through this, so it gives the values current at each call and must not
    // outlive the engine.
    return [this](std::string_view name) { return _variables.Get(name); };
}

void Engine::Assign(const std::vector<Assignment>& assignments) {
    // The assignments run in order and each sees the results before it: with a = 1, "a += 1; b = a
    // * 2" gives a = 2 and b = 4. When one throws, the earlier ones stay done.
    for (const Assignment& assignment : assignments) {
        Value value = assignment.value.Evaluate(Lookup());
        _variables.Set(assignment.variable, Combine(assignment.operation, _variables.Get(assignment.variable), value));
    }
}

void Engine::ReportFault(const Script& script, int line, std::string cause) {
    ReportFault({script.Name(), line, script.File()}, std::move(cause));
}

void Engine::ReportFault(ScriptPlace place, std::string cause) {
    ScriptError::Fault fault{std::move(place.script), place.line, std::move(cause), std::move(place.file)};
    base::log::Error("{}", ScriptError::Describe(fault));
    Faulted.Emit(fault);
}

// Tries each command line on a throwaway command object that is never executed. Unknown commands,
// unknown parameters and refused literal values are collected with their lines, so one ScriptError
// tells them all.
void Engine::Validate(const Script& script) const {
    std::vector<ScriptError::Fault> faults;
    for (const Item& item : script.Items()) {
        if (item.kind != Item::Kind::Command) {
            continue;
        }
        auto command = _commands.Create(item.command);
        if (!command) {
            faults.push_back({script.Name(), item.line, fmt::format("there is no command @{}", item.command)});
            continue;
        }
        for (const Argument& argument : item.arguments) {
            // A value written without a name has an empty argument name, which matches only a
            // parameter whose own name is empty.
            Parameter* parameter = command->FindParameter(argument.name);
            if (!parameter) {
                faults.push_back({script.Name(), item.line,
                                  argument.name.empty()
                                      ? fmt::format("@{} takes no value without a name", item.command)
                                      : fmt::format("@{} has no parameter \"{}\"", item.command, argument.name)});
                continue;
            }
            // A value that contains variables is known only when the line runs, so just the
            // literal ones can be tried here.
            if (!argument.value.HasVariables()) {
                try {
                    parameter->Assign(argument.value.LiteralText());
                } catch (const ExpressionError& error) {
                    faults.push_back({script.Name(), item.line,
                                      fmt::format("{} of @{}: {}", argument.name.empty() ? "the value" : argument.name,
                                                  item.command, error.what())});
                }
            }
        }
    }
    if (!faults.empty()) {
        throw ScriptError(std::move(faults));
    }
}

} // namespace script
