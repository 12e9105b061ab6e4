#pragma once

#include "base/Cancellation.h"
#include "base/LifetimeBound.h"
#include "base/Signal.h"
#include "base/Task.h"
#include "platform/script/ChoiceOption.h"
#include "platform/script/Command.h"
#include "platform/script/Script.h"

#include <chrono>
#include <cstddef>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace script {

class Engine;

/// Plays a script line by line. The engine's main player plays the story; a script generated at run time plays
/// on a player of its own, whose jumps move the main player.
class Player : public base::LifetimeBound {
public:
    /// What the player waits for.
    enum class Wait { None, Tap, Choice, InputWindow };

    Player(Engine& engine, bool main);
    ~Player();

    bool IsMain() const { return _main; }
    /// The script being played; none before the first.
    const Script* PlayedScript() const { return _script.get(); }
    std::shared_ptr<const Script> PlayedScriptShared() const { return _script; }
    /// The index of the step being played (or waited on) in the played script.
    std::size_t PlayedIndex() const { return _index; }
    bool IsPlaying() const { return _running; }
    /// Where it plays, as "script:line.step": the line of the played step and the step's place among the steps of
    /// that line, from 0; none before the first script.
    std::optional<std::string> PlaybackSpot() const;
    Wait Waiting() const { return _waiting; }
    bool IsWaitingForInput() const { return _waiting != Wait::None; }
    /// The printer that the player's lines go to.
    const std::string& PrinterName() const { return _printer; }
    void SelectPrinter(std::string name) { _printer = std::move(name); }

    /// Loads the script and plays it from the index (or the label); ends once the play has started.
    base::Task<> PreloadAndPlay(std::string scriptName, std::size_t index = 0, std::string label = {});
    /// Plays from an index of the played script: at once when idle, after the running step when playing.
    void PlayFrom(std::size_t index);
    /// Goes to a label or script: a wait for the reader (a tap, a choice, "@wait") ends on the next frame, a
    /// running command first finishes, an idle player starts on the next frame; so a jump asked from inside a
    /// command or a window never runs the story inside that call. Throws for a target that does not exist.
    void JumpTo(const JumpTarget& target);
    /// Ends the play; the position stays.
    void Stop();
    /// Plays a script to its end (for scripts generated at run time).
    base::Task<> PlayToEnd(std::shared_ptr<const Script> script, base::CancellationToken token);
    /// For a generated script: its faults are told against the story's line that ran it, which its author can
    /// find, rather than against the generated text.
    void ReportFaultsAt(ScriptPlace origin) { _origin = std::move(origin); }
    const std::optional<ScriptPlace>& FaultOrigin() const { return _origin; }

    /// For commands: waits for a tap, counted as a wait for the player's input.
    base::Task<> WaitForTap(base::CancellationToken token);
    /// For commands: a wait that a jump may cut short.
    base::Task<> WaitFor(std::chrono::duration<double> duration, base::CancellationToken token);
    /// For the input command: the play stops here until the input window plays on.
    void StopForInput();
    /// For "@stop" and jumps of generated scripts: the play ends after the running step.
    void EndAfterStep() { _endAfterStep = true; }

    /// True when the player starts waiting for the player's input, false when that wait ends.
    base::Signal<bool> WaitingForInputChanged;
    /// A script starts playing (not a jump within the same script).
    base::Signal<const Script&> ScriptStarted;
    /// A step (a printed line or a command) has finished.
    base::Signal<const Script&, const Item&> CommandExecuted;

    nlohmann::json Save() const;
    /// Resumes where a saved game stood; a script edited since resumes at the nearest sensible place.
    void Restore(const nlohmann::json& saved);
    /// Stops and forgets the script.
    void Reset();

private:
    void ReportFault(const Script& script, int line, std::string cause);

    struct Position {
        std::shared_ptr<const Script> script;
        std::size_t index = 0;
        Wait resume = Wait::None;
        bool announce = false; ///< a script start that the ScriptStarted listeners hear of
    };

    void Start(Position position, bool nextFrame);
    base::Task<> InterruptNextFrame();
    base::Task<> Run(Position position, bool nextFrame, base::CancellationToken token, std::uint64_t generation);
    std::optional<std::size_t> Enter(Position position);
    base::Task<> KeepFrameBudget(base::CancellationToken token);
    base::Task<std::optional<std::size_t>> Resume(Wait wait, base::CancellationToken token);
    base::Task<std::optional<std::size_t>> Step(std::size_t index, base::CancellationToken token);
    bool Test(const Script& script, const Item& item);
    base::Task<> Print(const Item& item, base::CancellationToken token);
    base::Task<> RunCommand(const Script& script, const Item& item, base::CancellationToken token);
    base::Task<> RunInBackground(Command& command, std::shared_ptr<const Script> script, const Item& item,
                                 base::CancellationToken token);
    base::Task<std::optional<std::size_t>> AwaitChoice(base::CancellationToken token);
    std::optional<std::size_t> Chosen(const ChoiceOption& option);
    bool EndsChoiceGroup(const Script& script, std::size_t index) const;
    void SetWaiting(Wait wait);
    Position Resolve(const JumpTarget& target) const;
    void HideOwnPrinters();

    Engine& _engine;
    bool _main;
    std::optional<ScriptPlace> _origin;
    std::shared_ptr<const Script> _script;
    std::size_t _index = 0;
    std::string _printer;
    bool _running = false;
    Wait _waiting = Wait::None;
    Wait _resume = Wait::None;
    bool _endAfterStep = false;
    std::optional<Position> _pendingJump;
    base::CancellationSource _runSource;
    std::unique_ptr<base::CancellationSource> _interrupt;
    bool _interruptible = false;
    std::uint64_t _generation = 0;
    std::uint64_t _frame = 0;
    std::size_t _stepsThisFrame = 0;
    std::set<std::string> _shownPrinters;
    std::vector<std::unique_ptr<Command>> _background;
    base::Task<> _run;
    /// Expires with the player; coroutines that unwind after its death check it before they touch it.
    std::shared_ptr<const bool> _life = std::make_shared<const bool>(true);
};

} // namespace script
