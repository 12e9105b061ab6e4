#pragma once

#include "base/Cancellation.h"
#include "base/FrameClock.h"
#include "base/IRandom.h"
#include "base/LifetimeBound.h"
#include "base/Listener.h"
#include "base/Signal.h"
#include "base/Task.h"
#include "platform/script/ActorManager.h"
#include "platform/script/AudioManager.h"
#include "platform/script/Camera.h"
#include "platform/script/ChoiceManager.h"
#include "platform/script/CommandRegistry.h"
#include "platform/script/IStage.h"
#include "platform/script/InputManager.h"
#include "platform/script/LocalizationManager.h"
#include "platform/script/Player.h"
#include "platform/script/PrinterManager.h"
#include "platform/script/ScriptError.h"
#include "platform/script/ScriptLibrary.h"
#include "platform/script/ServiceRegistry.h"
#include "platform/script/SlotManager.h"
#include "platform/script/StateManager.h"
#include "platform/script/UIManager.h"
#include "platform/script/Variables.h"

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace script {

/// How an engine is set up for a story.
struct EngineOptions {
    IStage* stage = nullptr;
    IScriptSource* scripts = nullptr;
    /// The engine's random numbers (a timed choice's pick); a generator of its own when left empty.
    base::IRandom* random = nullptr;
    /// Where the save slots live; the slot names are encoded below it.
    std::filesystem::path saveFolder;
    std::string sourceLocale = "en";
    std::vector<std::string> locales = {"en"};
    /// The managed windows that the stage makes when the engine starts.
    std::vector<std::string> windows;
    /// The window that "@input" shows; it must implement IInputWindow.
    std::string inputWindow = "InputWindow";
    std::string defaultPrinter = "Dialogue";
    std::string defaultChoicePanel = "Choices";
    std::string mainBackground = "MainBackground";
    double charactersPerSecond = 40;
    /// Steps a player runs in one frame before it yields to the next, so a loop without waits never freezes.
    std::size_t stepsPerFrame = 1000;
    std::size_t rollbackCapacity = 32;
    /// The host's own look at each story script the engine loads, such as whether the actors and emotions it
    /// names are on the stage; its faults are logged with their lines and the script plays on.
    ScriptLibrary::Inspector inspector;
};

/// The visual-novel engine of one story run: scripts, players, variables, the stage's state, save slots and the
/// game's commands and services. Start it, play, destroy it; it can be made and destroyed again and again.
class Engine : public base::LifetimeBound, public base::Listener {
public:
    explicit Engine(EngineOptions options);
    ~Engine();

    /// Makes the windows, then creates and initialises the game's services in the order of their priority.
    base::Task<> Start();
    bool IsStarted() const { return _started; }
    /// Ends every script and service; the destructor does it too.
    void Destroy();

    const EngineOptions& Options() const { return _options; }
    CommandRegistry& Commands() { return _commands; }
    ServiceRegistry& Services() { return _services; }
    ScriptLibrary& Scripts() { return *_scripts; }
    Variables& GetVariables() { return _variables; }
    const Variables& GetVariables() const { return _variables; }
    Player& MainPlayer() { return *_player; }
    const Player& MainPlayer() const { return *_player; }
    PrinterManager& Printers() { return *_printers; }
    const PrinterManager& Printers() const { return *_printers; }
    ChoiceManager& Choices() { return *_choices; }
    const ChoiceManager& Choices() const { return *_choices; }
    ActorManager& Characters() { return *_characters; }
    const ActorManager& Characters() const { return *_characters; }
    ActorManager& Backgrounds() { return *_backgrounds; }
    const ActorManager& Backgrounds() const { return *_backgrounds; }
    Camera& GetCamera() { return *_camera; }
    const Camera& GetCamera() const { return *_camera; }
    UIManager& UI() { return *_ui; }
    const UIManager& UI() const { return *_ui; }
    AudioManager& Audio() { return *_audio; }
    const AudioManager& Audio() const { return *_audio; }
    InputManager& Input() { return *_input; }
    StateManager& State() { return *_state; }
    LocalizationManager& Localization() { return _localization; }
    IStage& Stage() { return *_options.stage; }
    base::IRandom& Random() { return _options.random ? *_options.random : *_ownRandom; }

    /// Runs a script made from a text at run time on a player of its own and ends when that script ends. Its
    /// jumps move the main player. Throws ScriptError for a faulty text. With an origin, the line of a story script
    /// that runs it, its faults are told against that line.
    base::Task<> RunScript(std::string name, std::string text, base::CancellationToken token = {},
                           std::optional<ScriptPlace> origin = std::nullopt);
    /// Ends every script that plays, the story's and the generated ones.
    void StopScripts();

    /// Reads variables for the expressions and texts of script lines.
    VariableLookup Lookup() const;
    /// Runs "name = value" assignments on the variables; throws ExpressionError.
    void Assign(const std::vector<Assignment>& assignments);

    /// A line failed; it is logged and the story goes on.
    void ReportFault(const Script& script, int line, std::string cause);
    void ReportFault(ScriptPlace place, std::string cause);
    base::Signal<const ScriptError::Fault&> Faulted;
    /// Once per frame while the engine runs, with the frame's length.
    base::Signal<base::FrameClock::Duration> Updated;

private:
    void Validate(const Script& script) const;

    EngineOptions _options;
    CommandRegistry _commands;
    ServiceRegistry _services;
    Variables _variables;
    LocalizationManager _localization;
    std::unique_ptr<ScriptLibrary> _scripts;
    std::unique_ptr<PrinterManager> _printers;
    std::unique_ptr<ChoiceManager> _choices;
    std::unique_ptr<ActorManager> _characters;
    std::unique_ptr<ActorManager> _backgrounds;
    std::unique_ptr<Camera> _camera;
    std::unique_ptr<UIManager> _ui;
    std::unique_ptr<AudioManager> _audio;
    std::unique_ptr<InputManager> _input;
    std::unique_ptr<StateManager> _state;
    std::unique_ptr<Player> _player;
    std::unique_ptr<base::IRandom> _ownRandom;
    base::CancellationSource _generated;
    base::FrameClock::Subscription _frames;
    bool _started = false;
};

} // namespace script
