/*
 * Runs a script as a coroutine: Start launches Run, which enters a position and then calls Step in
 * a loop, each step answering the index of the next. A jump during a run is parked in
 * _pendingJump, which the loop takes up between steps, and may cut a wait short. _runSource ends
 * the whole run, while _interrupt ends only the present wait. _generation tells a stale run from
 * the current one, and _life tells unwinding coroutines whether the player still exists. Save and
 * Restore carry the position and the kind of wait.
 */
#include "platform/script/Player.h"

#include "base/Awaitables.h"
#include "platform/script/ChoiceManager.h"
#include "platform/script/CommandRegistry.h"
#include "platform/script/Engine.h"
#include "platform/script/Parameter.h"
#include "platform/script/PrinterManager.h"
#include "platform/script/TextTemplate.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <fmt/format.h>
#include <limits>
#include <nlohmann/json.hpp>

namespace script {

namespace {

bool IsChoice(const Item& item) {
    return item.kind == Item::Kind::Command && CommandRegistry::Key(item.command) == "choice";
}

// Indexed by the value of Player::Wait, so the order must match that enum: None is 0 and reads
// "running". Restore compares the same words, so renaming one changes how existing saves resume.
constexpr std::string_view WaitNames[] = {"running", "tap", "choice", "input"};

/// Clears the player's interruptible mark when a wait ends, however it ends, unless the player is gone.
class InterruptibleScope {
public:
    // Holds a reference into the player, so the weak pointer must come from the same player's
    // _life; the destructor writes through the reference only while that has not expired.
    InterruptibleScope(bool& flag, std::weak_ptr<const bool> life) : _flag(flag), _life(std::move(life)) {
        _flag = true;
    }
    ~InterruptibleScope() {
        if (!_life.expired()) {
            _flag = false;
        }
    }

private:
    bool& _flag;
    std::weak_ptr<const bool> _life;
};

} // namespace

Player::Player(Engine& engine, bool main) : _engine(engine), _main(main), _printer(engine.Options().defaultPrinter) {}

Player::~Player() {
    _runSource.Cancel();
}

// A label, when given, overrides the index. Loading and label search come before Stop, so a label
// that does not exist throws while the current play goes on untouched.
base::Task<> Player::PreloadAndPlay(std::string scriptName, std::size_t index, std::string label) {
    auto script = _engine.Scripts().Load(scriptName);
    if (!label.empty()) {
        auto at = script->FindLabel(label);
        if (!at) {
            throw std::runtime_error(fmt::format("the script \"{}\" has no label \"{}\"", scriptName, label));
        }
        index = *at;
    }
    Position position{std::move(script), index, Wait::None, true};
    // Without this, Start would find a run in progress and park the position as a jump instead of
    // beginning a new run.
    if (_running) {
        Stop();
    }
    Start(std::move(position), false);
    co_return;
}

std::optional<std::string> Player::PlaybackSpot() const {
    if (_script == nullptr) {
        return std::nullopt;
    }
    const auto& items = _script->Items();
    if (items.empty()) {
        return _script->Name() + ":0.0";
    }
    // The index can stand one past the last step, so it is held to the last one.
    const std::size_t index = std::min(_index, items.size() - 1);
    const int line = items[index].line;
    std::size_t step = 0;
    for (std::size_t before = index; before > 0 && items[before - 1].line == line; --before) {
        ++step;
    }
    return fmt::format("{}:{}.{}", _script->Name(), line, step);
}

void Player::PlayFrom(std::size_t index) {
    if (!_script) {
        throw std::logic_error("no script to play on");
    }
    Start({_script, index, Wait::None}, false);
}

// A player other than the main one passes the jump on and ends after its running step. The main
// player resolves the target first, so a missing script or label throws to the caller before
// anything changes.
void Player::JumpTo(const JumpTarget& target) {
    if (!_main) {
        _engine.MainPlayer().JumpTo(target);
        _endAfterStep = true;
        return;
    }
    Start(Resolve(target), true);
}

void Player::Stop() {
    _pendingJump.reset();
    // A run that waits on something of its own ends when that wait ends; it no longer counts as playing.
    _running = false;
    // A run acts on _running at its end only if its generation is still current. If run 4 is
    // stopped, this makes 5 and the next Start makes 6, so run 4 ending late cannot mark run 6 as
    // finished. The flag and the count change before Cancel because a cancelled wait can resume
    // inside that call.
    ++_generation;
    _runSource.Cancel();
}

// While a run is active nothing new is launched: the position replaces an earlier pending jump,
// nextFrame is ignored, and the loop in Run enters it between steps. Only an idle player gets a
// new run.
void Player::Start(Position position, bool nextFrame) {
    if (_running) {
        _pendingJump = std::move(position);
        if (_interruptible && _interrupt) {
            // The running step ends on the next frame: a jump asked from a window or a command returns to its
            // caller before the story moves.
            base::Forget(InterruptNextFrame());
        }
        return;
    }
    // A new source for each run, as Stop may have cancelled the old one.
    _runSource = base::CancellationSource();
    _running = true;
    _endAfterStep = false;
    std::uint64_t generation = ++_generation;
    _run = Run(std::move(position), nextFrame, _runSource.Token(), generation);
}

base::Task<> Player::InterruptNextFrame() {
    co_await base::NextFrame(_runSource.Token());
    // Checked again because a frame has passed: the wait may have ended by itself, or the loop may
    // already have taken the jump.
    if (_pendingJump && _interruptible && _interrupt) {
        // The cancelled wait resumes inside Cancel and the next step makes a source of its own.
        auto interrupt = std::move(_interrupt);
        interrupt->Cancel();
    }
}

// An empty script name means the played script, and an empty label means its first step. The
// script counts as newly started only when it is a different object from the one being played, so
// a jump within a script raises no ScriptStarted.
Player::Position Player::Resolve(const JumpTarget& target) const {
    Position position;
    position.script = target.script.empty() ? _script : _engine.Scripts().Load(target.script);
    if (!position.script) {
        throw std::runtime_error("no script is being played");
    }
    if (!target.label.empty()) {
        auto at = position.script->FindLabel(target.label);
        if (!at) {
            throw std::runtime_error(
                fmt::format("the script \"{}\" has no label \"{}\"", position.script->Name(), target.label));
        }
        position.index = *at;
    }
    position.announce = position.script != _script;
    return position;
}

// Token and generation belong to this run and are passed by value, since the members may already
// describe a later run when this one resumes.
base::Task<> Player::Run(Position position, bool nextFrame, base::CancellationToken token, std::uint64_t generation) {
    std::weak_ptr<const bool> life = _life;
    try {
        if (nextFrame) {
            co_await base::NextFrame(token);
        }
        std::optional<std::size_t> next = Enter(std::move(position));
        // Enter copies the position's wait into _resume. It is taken out with exchange so that a
        // restored wait is resumed once, before the first ordinary step.
        if (_resume != Wait::None) {
            Wait resume = std::exchange(_resume, Wait::None);
            next = co_await Resume(resume, token);
        }
        while (true) {
            // Looked at before the end test, so a jump asked by the script's last step still takes
            // effect although the next index lies past the end.
            if (_pendingJump) {
                Position jump = std::move(*_pendingJump);
                _pendingJump.reset();
                next = Enter(std::move(jump));
            }
            if (!next || *next >= _script->Items().size() || _endAfterStep) {
                break;
            }
            co_await KeepFrameBudget(token);
            try {
                next = co_await Step(*next, token);
            } catch (const base::OperationCancelled&) {
                // Tells a wait cut short by a jump from a run that is ending. Only a living player
                // whose run token is not cancelled and which has a jump pending goes on; the loop
                // then enters that jump and the old next index is not used. The life check must
                // come first, as _pendingJump is a member.
                if (life.expired() || token.IsCancelled() || !_pendingJump) {
                    throw;
                }
            }
            // A stopped run may only learn of it here, when a step that did not wait on its token ends.
            token.ThrowIfCancelled();
        }
    } catch (const base::OperationCancelled&) {
        // A player that died unwinds its coroutines later; they must not touch it.
        if (!life.expired() && generation == _generation) {
            _running = false;
        }
        throw;
    }
    if (generation == _generation) {
        _running = false;
        _endAfterStep = false;
    }
}

// Makes the position current. Script and index are set before the signal, so its listeners can
// read the new place from the player. A mark left by an input window is cleared here, which is how
// playing on ends that wait; a restored wait is left for Resume to set.
std::optional<std::size_t> Player::Enter(Position position) {
    bool announce = position.announce;
    _script = std::move(position.script);
    _index = position.index;
    _resume = position.resume;
    if (_resume == Wait::None) {
        SetWaiting(Wait::None);
    }
    if (announce) {
        ScriptStarted.Emit(*_script);
    }
    return _index;
}

base::Task<> Player::KeepFrameBudget(base::CancellationToken token) {
    auto& clock = base::FrameClock::Main();
    if (clock.FrameCount() != _frame) {
        _frame = clock.FrameCount();
        _stepsThisFrame = 0;
    }
    // With stepsPerFrame at 100, the 101st step in one frame waits for the next frame and is then
    // counted as that frame's first.
    if (++_stepsThisFrame > _engine.Options().stepsPerFrame) {
        // A loop of jumps that never waits hands the frame back instead of freezing the game.
        co_await base::NextFrame(token);
        _frame = clock.FrameCount();
        _stepsThisFrame = 1;
    }
}

// Takes up a restored wait without running its step again: a tap leads to the following step, a
// choice to whatever the answer decides.
base::Task<std::optional<std::size_t>> Player::Resume(Wait wait, base::CancellationToken token) {
    switch (wait) {
    case Wait::Tap:
        co_await WaitForTap(token);
        break;
    case Wait::Choice:
        co_return co_await AwaitChoice(token);
    default:
        break;
    }
    co_return _index + 1;
}

base::Task<std::optional<std::size_t>> Player::Step(std::size_t index, base::CancellationToken token) {
    // A local owner keeps the script alive across the waits below, because item refers into it and
    // _script may be replaced or reset in the meantime.
    auto script = _script;
    const Item& item = script->Items()[index];
    _index = index;
    switch (item.kind) {
    case Item::Kind::Jump:
        co_return item.target;
    case Item::Kind::Branch:
        // A true condition falls through to the next step; a false one goes to the branch's
        // target.
        co_return Test(*script, item) ? index + 1 : item.target;
    case Item::Kind::Print:
        try {
            co_await Print(item, token);
        } catch (const base::OperationCancelled&) {
            throw;
        } catch (const std::exception& error) {
            token.ThrowIfCancelled(); // the engine may be going
            ReportFault(*script, item.line, error.what());
        }
        CommandExecuted.Emit(*script, item);
        co_return index + 1;
    case Item::Kind::Command:
        if (!item.condition || Test(*script, item)) {
            co_await RunCommand(*script, item, token);
            token.ThrowIfCancelled();
            CommandExecuted.Emit(*script, item);
        }
        // Tested even when the condition skipped this command, so a group whose last answer is
        // left out still waits for the answers offered before it.
        if (IsChoice(item) && EndsChoiceGroup(*script, index)) {
            co_return co_await AwaitChoice(token);
        }
        co_return index + 1;
    }
    co_return index + 1;
}

// A condition that cannot be evaluated is reported and counts as false: a branch goes to its
// target and a conditional command is skipped.
bool Player::Test(const Script& script, const Item& item) {
    try {
        return item.condition->Evaluate(_engine.Lookup()).IsTruthy();
    } catch (const ExpressionError& error) {
        ReportFault(script, item.line, fmt::format("the condition cannot be tested: {}", error.what()));
        return false;
    }
}

// Creates the command, fills its parameters, then runs it. An unknown command, an unknown
// parameter or a refused value is reported and the command is not executed, but the function
// returns normally, so the story goes on with the next step.
base::Task<> Player::RunCommand(const Script& script, const Item& item, base::CancellationToken token) {
    auto command = _engine.Commands().Create(item.command);
    if (!command) {
        ReportFault(script, item.line, fmt::format("there is no command @{}", item.command));
        co_return;
    }
    try {
        auto lookup = _engine.Lookup();
        for (const Argument& argument : item.arguments) {
            Parameter* parameter = command->FindParameter(argument.name);
            if (!parameter) {
                throw ExpressionError(argument.name.empty()
                                          ? fmt::format("@{} takes no value without a name", item.command)
                                          : fmt::format("@{} has no parameter \"{}\"", item.command, argument.name));
            }
            parameter->Assign(argument.value.Fill(lookup));
        }
    } catch (const ExpressionError& error) {
        ReportFault(script, item.line, error.what());
        co_return;
    }
    command->Bind(_engine, *this, script, item);
    if (!command->WaitsForCompletion()) {
        // The reference is taken before the move and stays valid after it, as only the pointer
        // changes hands. _background then owns the command while the play goes on.
        Command& running = *command;
        _background.push_back(std::move(command));
        base::Forget(RunInBackground(running, _script, item, token));
        co_return;
    }
    try {
        co_await command->Execute(token);
    } catch (const base::OperationCancelled&) {
        throw;
    } catch (const std::exception& error) {
        // A command that waited on something of its own may end after the engine began to go.
        token.ThrowIfCancelled();
        ReportFault(script, item.line, fmt::format("@{} failed: {}", item.command, error.what()));
    }
}

// Takes the script by shared pointer because item refers into it and the story may have left that
// script before the command ends.
base::Task<> Player::RunInBackground(Command& command, std::shared_ptr<const Script> script, const Item& item,
                                     base::CancellationToken token) {
    try {
        co_await command.Execute(token);
    } catch (const base::OperationCancelled&) {
        throw;
    } catch (const std::exception& error) {
        token.ThrowIfCancelled();
        ReportFault(*script, item.line, fmt::format("@{} failed: {}", item.command, error.what()));
    }
    // Destroys the command, so nothing may use the reference after this. A failed command gets
    // here too, once its fault is reported.
    std::erase_if(_background, [&command](const auto& running) { return running.get() == &command; });
}

base::Task<> Player::Print(const Item& item, base::CancellationToken token) {
    std::weak_ptr<const bool> life = _life;
    std::string text = item.text.Fill(_engine.Lookup());
    TextPrinter& printer = _engine.Printers().Get(_printer);
    PrintedText printed{item.speaker, {}, std::move(text)};
    if (!item.speaker.empty()) {
        const ActorConfig& config = _engine.Characters().ConfigOf(item.speaker);
        // The name shown is the display name, or the speaker's own name where none is configured.
        printed.author = config.displayName.empty() ? item.speaker : config.displayName;
        if (printed.author.find('{') != std::string::npos) {
            // A name such as "{G_PlayerName}" shows the variable's value as the line prints.
            try {
                printed.author = TextTemplate::Parse(printed.author).Fill(_engine.Lookup());
            } catch (const ExpressionError&) {
            }
            // A display name "{G_PlayerName}" whose variable is empty gives no text, so the
            // fallback name is shown, or else the speaker's name. A template that throws keeps the
            // name as configured.
            if (printed.author.empty()) {
                printed.author = config.fallbackName.empty() ? item.speaker : config.fallbackName;
            }
        }
        if (!item.appearance.empty()) {
            ActorChange change;
            change.appearance = item.appearance;
            co_await _engine.Characters().Change(item.speaker, std::move(change), token);
        }
    }
    // Noted before printing starts, so that HideOwnPrinters also covers a printer whose line was
    // cut short.
    _shownPrinters.insert(_printer);
    {
        InterruptibleScope scope(_interruptible, _life);
        _interrupt = std::make_unique<base::CancellationSource>(std::initializer_list<base::CancellationToken>{token});
        try {
            co_await _engine.Printers().Print(printer, std::move(printed), _interrupt->Token());
        } catch (...) {
            // A line cut short by a jump never finishes printing; its speaker falls silent all the same.
            if (!life.expired() && !item.speaker.empty()) {
                _engine.Characters().SetSpeaking(item.speaker, false);
            }
            throw;
        }
    }
    // A question stays on screen while its answers are offered; the answers are the wait.
    const auto& items = _script->Items();
    // Looks one step ahead: a line followed directly by a choice returns without a tap, and the
    // wait happens in AwaitChoice at the end of the group.
    if (_index + 1 < items.size() && IsChoice(items[_index + 1])) {
        co_return;
    }
    co_await WaitForTap(token);
}

base::Task<> Player::WaitForTap(base::CancellationToken token) {
    // The mark and the source are in place before SetWaiting raises its signal, so a listener that
    // jumps from there finds a wait it can interrupt.
    InterruptibleScope scope(_interruptible, _life);
    _interrupt = std::make_unique<base::CancellationSource>(std::initializer_list<base::CancellationToken>{token});
    SetWaiting(Wait::Tap);
    InputManager& input = _engine.Input();
    // The wait ends when the count differs from this one, so taps counted earlier do not end it:
    // starting at 7, it ends once the count is 8.
    std::uint64_t start = input.ContinueCount();
    std::weak_ptr<const bool> life = _life;
    try {
        co_await base::WaitUntilWoken([&input, start] { return input.ContinueCount() != start; }, _interrupt->Token());
    } catch (...) {
        if (!life.expired()) {
            SetWaiting(Wait::None);
        }
        throw;
    }
    SetWaiting(Wait::None);
}

// Does not call SetWaiting, so this pause does not count as a wait for input and takes no rollback
// snapshot. A save made during it has the mode "running" and resumes at the next step.
base::Task<> Player::WaitFor(std::chrono::duration<double> duration, base::CancellationToken token) {
    InterruptibleScope scope(_interruptible, _life);
    _interrupt = std::make_unique<base::CancellationSource>(std::initializer_list<base::CancellationToken>{token});
    co_await base::Delay(duration, _interrupt->Token());
}

// The run ends after this step while _waiting stays InputWindow; Save relies on that pair to write
// "input" for a player that is not running.
void Player::StopForInput() {
    SetWaiting(Wait::InputWindow);
    _endAfterStep = true;
}

// With choices at indexes 4, 5 and 6 and a line at 7, only 6 ends the group, so the player waits
// once for all three.
bool Player::EndsChoiceGroup(const Script& script, std::size_t index) const {
    return index + 1 >= script.Items().size() || !IsChoice(script.Items()[index + 1]);
}

base::Task<std::optional<std::size_t>> Player::AwaitChoice(base::CancellationToken token) {
    // Conditions may have left out all the answers; the story then goes on instead of waiting for
    // a choice nobody can make.
    if (!_engine.Choices().HasChoices()) {
        co_return _index + 1;
    }
    ChoiceOption option;
    {
        // Its block closes before Chosen runs, so the player is no longer marked interruptible
        // while the answer takes effect.
        InterruptibleScope scope(_interruptible, _life);
        _interrupt = std::make_unique<base::CancellationSource>(std::initializer_list<base::CancellationToken>{token});
        SetWaiting(Wait::Choice);
        std::weak_ptr<const bool> life = _life;
        try {
            option = co_await _engine.Choices().WaitForChoice(_interrupt->Token());
        } catch (...) {
            if (!life.expired()) {
                // The answers of a choice that a jump left go with it.
                _engine.Choices().Reset();
                SetWaiting(Wait::None);
            }
            throw;
        }
        SetWaiting(Wait::None);
    }
    co_return Chosen(option);
}

// Applies the answer's assignments before resolving its target. A fault in the assignments is
// reported and does not hold back the jump.
std::optional<std::size_t> Player::Chosen(const ChoiceOption& option) {
    const Item& item = _script->Items()[_index];
    try {
        if (!option.assignments.empty()) {
            _engine.Assign(ParseAssignments(option.assignments));
        }
    } catch (const ExpressionError& error) {
        ReportFault(*_script, item.line, fmt::format("the answer's set: {}", error.what()));
    }
    if (option.target.empty()) {
        return _index + 1;
    }
    try {
        auto target = JumpTarget::Parse(option.target);
        if (!target) {
            throw std::runtime_error(fmt::format("\"{}\" is no place to go to", option.target));
        }
        // Parked for the loop in Run, which takes it up before it looks at the index returned
        // below. If the target cannot be resolved nothing is parked, and the story goes on after
        // the choice.
        _pendingJump = Resolve(*target);
    } catch (const std::exception& error) {
        ReportFault(*_script, item.line, error.what());
    }
    return _index + 1;
}

void Player::ReportFault(const Script& script, int line, std::string cause) {
    if (_origin) {
        _engine.ReportFault(*_origin, std::move(cause));
    } else {
        _engine.ReportFault(script, line, std::move(cause));
    }
}

void Player::SetWaiting(Wait wait) {
    if (wait == _waiting) {
        return;
    }
    // Changed before the snapshot and the signal, so code they reach that asks for Waiting or Save
    // sees the new state. Setting the same wait again does neither.
    _waiting = wait;
    if (wait != Wait::None && _main) {
        _engine.State().PushRollbackSnapshot(wait != Wait::InputWindow);
    }
    WaitingForInputChanged.Emit(wait != Wait::None);
}

// Awaits Run directly instead of going through Start, so the caller resumes only when the script
// has ended. The source is built from the caller's token, and cancellation is passed on to the
// caller after the printers are hidden.
base::Task<> Player::PlayToEnd(std::shared_ptr<const Script> script, base::CancellationToken token) {
    _runSource = base::CancellationSource(std::initializer_list<base::CancellationToken>{token});
    _running = true;
    std::uint64_t generation = ++_generation;
    std::weak_ptr<const bool> life = _life;
    try {
        co_await Run({std::move(script), 0, Wait::None}, false, _runSource.Token(), generation);
    } catch (...) {
        if (!life.expired()) {
            HideOwnPrinters();
        }
        throw;
    }
    HideOwnPrinters();
}

void Player::HideOwnPrinters() {
    // A printer that a generated script used goes when the script ends, unless the story prints on it.
    const std::string& storyPrinter = _engine.MainPlayer().PrinterName();
    for (const std::string& name : _shownPrinters) {
        if (name != storyPrinter) {
            if (TextPrinter* printer = _engine.Printers().Find(name)) {
                printer->SetVisible(false);
            }
        }
    }
    _shownPrinters.clear();
}

// A player without a script saves an empty object, which Restore takes as nothing to resume.
nlohmann::json Player::Save() const {
    auto saved = nlohmann::json::object();
    if (!_script) {
        return saved;
    }
    std::string_view mode = _running ? WaitNames[static_cast<int>(_waiting)] : "stopped";
    if (!_running && _waiting == Wait::InputWindow) {
        mode = "input";
    }
    saved["script"] = _script->Name();
    saved["index"] = _index;
    saved["mode"] = mode;
    saved["printer"] = _printer;
    // An index past the last step has no line to describe. The source is then left out, and
    // Rematch goes by the index alone.
    if (_index < _script->Items().size()) {
        const Item& item = _script->Items()[_index];
        saved["line"] = item.line;
        saved["source"] = item.source;
        saved["label"] = item.label;
    }
    return saved;
}

namespace {

/// Where a saved position stands in the script as it is now: the same step when its line is unchanged, else the
/// nearest line with the same text, else its label, else the start. Answers whether the line was found.
std::pair<std::size_t, bool> Rematch(const Script& script, const nlohmann::json& saved) {
    const auto& items = script.Items();
    auto index = saved.value("index", std::size_t{0});
    std::string source = saved.value("source", "");
    if (!saved.contains("source")) {
        return {std::min(index, items.size()), true};
    }
    if (index < items.size() && items[index].source == source) {
        return {index, true};
    }
    // Read as a double and kept to the range of line numbers, so that no number in the file overflows; distances
    // are taken in 64 bits.
    constexpr double FirstLine = std::numeric_limits<int>::min(), LastLine = std::numeric_limits<int>::max();
    const auto line = static_cast<std::int64_t>(std::clamp(saved.value("line", 0.0), FirstLine, LastLine));
    const auto distance = [line](const Item& item) { return std::abs(item.line - line); };
    std::optional<std::size_t> best;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (items[i].source == source && (!best || distance(items[i]) < distance(items[*best]))) {
            best = i;
        }
    }
    if (best) {
        return {*best, true};
    }
    if (auto label = script.FindLabel(saved.value("label", ""))) {
        return {*label, false};
    }
    return {0, false};
}

} // namespace

// Clears the player, finds the saved step in the present script, then continues according to the
// saved mode.
void Player::Restore(const nlohmann::json& saved) {
    Reset();
    if (!saved.contains("script")) {
        return;
    }
    auto script = _engine.Scripts().Load(saved.at("script").get<std::string>());
    auto [index, found] = Rematch(*script, saved);
    _printer = saved.value("printer", _engine.Options().defaultPrinter);
    std::string mode = saved.value("mode", "running");
    // The saved step is gone, so its wait cannot be resumed; play begins at the label or the start
    // whatever the mode was.
    if (!found) {
        Start({std::move(script), index, Wait::None}, false);
        return;
    }
    // Neither mode starts a run. The position is only put in place, so that PlayFrom can go on
    // from it, and "input" also restores the wait for the window.
    if (mode == "stopped" || mode == "input") {
        _script = std::move(script);
        _index = index;
        if (mode == "input") {
            SetWaiting(Wait::InputWindow);
        }
        return;
    }
    // The wait is entered directly, without running the step that led to it again.
    if (mode == "tap" || mode == "choice") {
        Start({std::move(script), index, mode == "tap" ? Wait::Tap : Wait::Choice}, false);
        return;
    }
    // Saved while a step ran: that step is not run a second time.
    Start({std::move(script), index + 1, Wait::None}, false);
}

// Stop comes first, so the run is cancelled before its script and background commands are let go.
// _waiting is written directly, so no signal is raised and no snapshot taken.
void Player::Reset() {
    Stop();
    _background.clear();
    _script.reset();
    _index = 0;
    _waiting = Wait::None;
    _resume = Wait::None;
    _endAfterStep = false;
    _printer = _engine.Options().defaultPrinter;
    _shownPrinters.clear();
}

} // namespace script
