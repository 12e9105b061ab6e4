/*
 * Defines the commands that script lines can call and registers each under its script name. A
 * command declares its parameters as members bound to itself by name, with an empty name for the
 * value written straight after the command. Execute reads them and hands the work to the engine or
 * the player. Faulty values throw, with a message that quotes the text. Execute is a member
 * coroutine, so the command object must outlive the task it returns.
 */
#include "platform/script/BuiltinCommands.h"

#include "platform/script/Engine.h"
#include "platform/script/IInputWindow.h"
#include "platform/script/Parameter.h"

#include <cctype>
#include <chrono>
#include <fmt/format.h>
#include <stdexcept>

namespace script {

namespace {

// A line without a time gets a transition of zero.
Transition TransitionOf(const DecimalParameter& time) {
    return {time.HasValue() ? time.Value() : 0.0};
}

// No value gives nullopt, which leaves the actor's look as it is; an unknown word throws instead
// of being ignored.
std::optional<LookDirection> ParseLook(const StringParameter& look) {
    if (!look.HasValue()) {
        return std::nullopt;
    }
    // Works on a lowered copy, so "Left" matches while the error below still quotes what the
    // script wrote.
    std::string value = look.Value();
    for (char& c : value) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    if (value == "left") {
        return LookDirection::Left;
    }
    if (value == "right") {
        return LookDirection::Right;
    }
    if (value == "center" || value == "centre") {
        return LookDirection::Center;
    }
    throw std::invalid_argument(fmt::format("look:{} is none of left, right, center", look.Value()));
}

/// "#rrggbb" or "#rrggbbaa".
std::optional<Color> ParseTint(const StringParameter& tint) {
    if (!tint.HasValue()) {
        return std::nullopt;
    }
    const std::string& text = tint.Value();
    // Reads the two hex digits at the given position as a share of 255: "80" is 8 * 16 + 0 = 128,
    // which gives about 0.502.
    auto hex = [&](std::size_t at) -> double {
        unsigned value = 0;
        for (std::size_t i = at; i < at + 2; ++i) {
            // The cast to unsigned char is needed because the character functions are undefined
            // for negative values, which bytes outside ASCII can have.
            char c = static_cast<char>(std::tolower(static_cast<unsigned char>(text[i])));
            if (!std::isxdigit(static_cast<unsigned char>(c))) {
                throw std::invalid_argument(fmt::format("tint:{} is no colour such as #ff8080", text));
            }
            value = value * 16 +
                    static_cast<unsigned>(std::isdigit(static_cast<unsigned char>(c)) ? c - '0' : c - 'a' + 10);
        }
        return value / 255.0;
    };
    // The length is checked before any digit is read, so that hex never indexes past the end: 7 is
    // the # and three pairs, 9 adds a pair for alpha.
    if (text.size() != 7 && text.size() != 9) {
        throw std::invalid_argument(fmt::format("tint:{} is no colour such as #ff8080", text));
    }
    if (text[0] != '#') {
        throw std::invalid_argument(fmt::format("tint:{} is no colour such as #ff8080", text));
    }
    // Without a fourth pair the colour is opaque: "#ff8080" gives 1, 0.502, 0.502 and alpha 1.
    return Color{hex(1), hex(3), hex(5), text.size() == 9 ? hex(7) : 1.0};
}

/// A command whose stage change the player waits for unless the line says "wait:false".
class StageCommand : public Command {
public:
    BooleanParameter wait{*this, "wait"};
    DecimalParameter time{*this, "time"};
    // A line that does not mention wait is waited for; only an explicit false lets the player go
    // on.
    bool WaitsForCompletion() const override { return !wait.HasValue() || wait.Value(); }
};

class SetCommand final : public Command {
public:
    base::Task<> Execute(base::CancellationToken) override {
        // The assignments come from the script item itself, not from a parameter, which is why
        // this command declares none.
        GetEngine().Assign(GetItem().assignments);
        // A co_return is what makes this body a coroutine; without one it would have to build and
        // return a task itself.
        co_return;
    }
};

class GotoCommand final : public Command {
public:
    StringParameter target{*this, ""};
    base::Task<> Execute(base::CancellationToken) override {
        // A target that cannot be parsed throws before the player is touched, so a faulty line
        // never causes a jump.
        auto jump = JumpTarget::Parse(target.Value());
        if (!jump) {
            throw std::invalid_argument(
                fmt::format("\"{}\" is no place to go to: write .label, Script or Script.label", target.Value()));
        }
        GetPlayer().JumpTo(*jump);
        co_return;
    }
};

class StopCommand final : public Command {
public:
    base::Task<> Execute(base::CancellationToken) override {
        GetPlayer().EndAfterStep();
        co_return;
    }
};

/// "@wait 0.5" waits half a second; "@wait input" (or "@wait") waits for a tap.
class WaitCommand final : public Command {
public:
    StringParameter what{*this, ""};
    base::Task<> Execute(base::CancellationToken token) override {
        // The word must match exactly; any other text, "Input" included, goes on to be read as a
        // number.
        if (!what.HasValue() || what.Value() == "input") {
            co_await GetPlayer().WaitForTap(token);
            co_return;
        }
        auto seconds = Value::ParseNumber(what.Value());
        // The empty result is tested first, because the second test reads through it. Zero is
        // accepted, a negative number is not.
        if (!seconds || *seconds->AsDecimal() < 0) {
            throw std::invalid_argument(fmt::format("\"{}\" is neither seconds nor input", what.Value()));
        }
        co_await GetPlayer().WaitFor(std::chrono::duration<double>(*seconds->AsDecimal()), token);
    }
};

class ChoiceCommand final : public Command {
public:
    StringParameter text{*this, ""};
    StringParameter target{*this, "goto"};
    StringParameter assignments{*this, "set"};
    StringParameter button{*this, "button"};
    StringParameter panel{*this, "panel"};
    base::Task<> Execute(base::CancellationToken) override {
        if (!assignments.Value().empty()) {
            // The parsed result is dropped; the choice carries the raw text.
            ParseAssignments(assignments.Value()); // a faulty set fails here, not when the answer is taken
        }
        GetEngine().Choices().Add(panel.Value(), {text.Value(), target.Value(), button.Value(), assignments.Value()});
        co_return;
    }
};

class PrinterCommand final : public Command {
public:
    StringParameter name{*this, ""};
    BooleanParameter hide{*this, "hide"};
    base::Task<> Execute(base::CancellationToken) override {
        // Without a name the line means the printer that the player uses now.
        std::string printerName = name.HasValue() ? name.Value() : GetPlayer().PrinterName();
        TextPrinter& printer = GetEngine().Printers().Get(printerName);
        if (hide.Value()) {
            printer.SetVisible(false);
            // Returns before the selection below, so hiding a printer by name does not make it the
            // player's current one.
            co_return;
        }
        GetPlayer().SelectPrinter(printerName);
        co_return;
    }
};

class BackCommand final : public StageCommand {
public:
    StringParameter appearance{*this, ""};
    StringParameter id{*this, "id"};
    StringParameter tint{*this, "tint"};
    DecimalParameter blur{*this, "blur"};
    BooleanParameter visible{*this, "visible"};
    base::Task<> Execute(base::CancellationToken token) override {
        ActorChange change;
        if (appearance.HasValue()) {
            change.appearance = appearance.Value();
        }
        // Naming a background also shows it, unless the line says otherwise; the other fields stay
        // unset when absent and so keep their state.
        change.visible = visible.HasValue() ? visible.Value() : true;
        change.tint = ParseTint(tint);
        if (blur.HasValue()) {
            change.blur = blur.Value();
        }
        change.transition = TransitionOf(time);
        // Lines without an id all change the same main background, whose id comes from the
        // engine's options.
        std::string actor = id.HasValue() ? id.Value() : GetEngine().Options().mainBackground;
        co_await GetEngine().Backgrounds().Change(std::move(actor), std::move(change), token);
    }
};

/// "@char Kim.Happy pos:30,0 look:left tint:#ffffff blur:0 visible:true time:0.5 wait:true"
class CharCommand final : public StageCommand {
public:
    StringParameter idAndAppearance{*this, ""};
    DecimalListParameter pos{*this, "pos"};
    StringParameter look{*this, "look"};
    StringParameter tint{*this, "tint"};
    DecimalParameter blur{*this, "blur"};
    BooleanParameter visible{*this, "visible"};
    base::Task<> Execute(base::CancellationToken token) override {
        const std::string& text = idAndAppearance.Value();
        // Only the first dot splits: "Kim.Happy" is the actor Kim with the appearance Happy, and
        // "Kim.Happy.Wet" has the appearance "Happy.Wet". Without a dot, find gives npos and
        // substr takes the whole text as the id.
        std::size_t dot = text.find('.');
        std::string id = text.substr(0, dot);
        if (id.empty()) {
            throw std::invalid_argument("@char needs an actor id, such as @char Kim.Happy");
        }
        ActorChange change;
        // "@char Kim" leaves the appearance unset, so Kim keeps the current one, while "@char
        // Kim." asks for an empty one.
        if (dot != std::string::npos) {
            change.appearance = text.substr(dot + 1);
        }
        // As with backgrounds, a line about a character shows it unless visible:false is given.
        change.visible = visible.HasValue() ? visible.Value() : true;
        change.x = pos.At(0);
        change.y = pos.At(1);
        change.look = ParseLook(look);
        change.tint = ParseTint(tint);
        if (blur.HasValue()) {
            change.blur = blur.Value();
        }
        change.transition = TransitionOf(time);
        co_await GetEngine().Characters().Change(std::move(id), std::move(change), token);
    }
};

// One body serves both show and hide. It goes through Change, so an id not seen before is made
// first, even by hide, and then stays invisible.
template <bool Visible> class VisibilityCommand final : public StageCommand {
public:
    StringParameter id{*this, ""};
    base::Task<> Execute(base::CancellationToken token) override {
        ActorChange change;
        change.visible = Visible;
        change.transition = TransitionOf(this->time);
        co_await this->GetEngine().Characters().Change(id.Value(), std::move(change), token);
    }
};

class CameraCommand final : public StageCommand {
public:
    DecimalListParameter offset{*this, "offset"};
    DecimalParameter zoom{*this, "zoom"};
    base::Task<> Execute(base::CancellationToken token) override {
        // A missing zoom is passed as nullopt, not as a number, so that Move can tell it from a
        // zoom the line asked for.
        std::optional<double> scale = zoom.HasValue() ? std::optional(zoom.Value()) : std::nullopt;
        co_await GetEngine().GetCamera().Move(offset.At(0), offset.At(1), scale, TransitionOf(time), token);
    }
};

// Derives from Command directly, so showUI and hideUI have no wait or time parameter and finish at
// once.
template <bool Visible> class WindowCommand final : public Command {
public:
    StringParameter name{*this, ""};
    base::Task<> Execute(base::CancellationToken) override {
        GetEngine().UI().Get(name.Value()).SetVisible(Visible);
        co_return;
    }
};

/// "@input G_PlayerName summary:"Your name" value:UI/DefaultName play:true"
class InputCommand final : public Command {
public:
    StringParameter variable{*this, ""};
    StringParameter summary{*this, "summary"};
    StringParameter value{*this, "value"};
    BooleanParameter play{*this, "play"};
    base::Task<> Execute(base::CancellationToken) override {
        const std::string& windowName = GetEngine().Options().inputWindow;
        // The lookup returns a general window; the cast gives null when that window does not
        // implement input, which the check below turns into an error naming it.
        auto* window = dynamic_cast<IInputWindow*>(&GetEngine().UI().Get(windowName));
        if (!window) {
            throw std::runtime_error(fmt::format("the window \"{}\" takes no input", windowName));
        }
        // Submitting plays on unless the line says play:false.
        bool playOnSubmit = !play.HasValue() || play.Value();
        window->Show(variable.Value(), summary.HasValue() ? std::optional(summary.Value()) : std::nullopt,
                     value.HasValue() ? std::optional(value.Value()) : std::nullopt, playOnSubmit);
        // Comes after Show, so a window that cannot take input throws above and never leaves the
        // player stopped with nothing to submit.
        GetPlayer().StopForInput();
        co_return;
    }
};

class MusicCommand final : public Command {
public:
    StringParameter name{*this, ""};
    DecimalParameter volume{*this, "volume"};
    BooleanParameter loop{*this, "loop"};
    DecimalParameter fade{*this, "fade"};
    base::Task<> Execute(base::CancellationToken) override {
        // Left out, the volume is full and the music loops; loop:false is needed for a single run.
        GetEngine().Audio().PlayMusic(name.Value(), volume.HasValue() ? volume.Value() : 1.0,
                                      !loop.HasValue() || loop.Value(), fade.Value());
        co_return;
    }
};

class StopMusicCommand final : public Command {
public:
    DecimalParameter fade{*this, "fade"};
    base::Task<> Execute(base::CancellationToken) override {
        GetEngine().Audio().StopMusic(fade.Value());
        co_return;
    }
};

class SoundCommand final : public Command {
public:
    StringParameter name{*this, ""};
    DecimalParameter volume{*this, "volume"};
    base::Task<> Execute(base::CancellationToken) override {
        // A sound has no loop or fade to pass, only a volume, which is 1 when left out.
        GetEngine().Audio().PlaySound(name.Value(), volume.HasValue() ? volume.Value() : 1.0);
        co_return;
    }
};

class StopSoundsCommand final : public Command {
public:
    base::Task<> Execute(base::CancellationToken) override {
        GetEngine().Audio().StopSounds();
        co_return;
    }
};

} // namespace

// The strings are the names that script lines write after the @, so changing one breaks the
// scripts that use it. A new command can be called only once it is registered. The two templates
// are registered once for each value, which gives the pairs show and hide, showUI and hideUI.
void RegisterBuiltinCommands(CommandRegistry& registry) {
    registry.Register<SetCommand>("set");
    registry.Register<GotoCommand>("goto");
    registry.Register<StopCommand>("stop");
    registry.Register<WaitCommand>("wait");
    registry.Register<ChoiceCommand>("choice");
    registry.Register<PrinterCommand>("printer");
    registry.Register<BackCommand>("back");
    registry.Register<CharCommand>("char");
    registry.Register<VisibilityCommand<true>>("show");
    registry.Register<VisibilityCommand<false>>("hide");
    registry.Register<CameraCommand>("camera");
    registry.Register<WindowCommand<true>>("showUI");
    registry.Register<WindowCommand<false>>("hideUI");
    registry.Register<InputCommand>("input");
    registry.Register<MusicCommand>("bgm");
    registry.Register<StopMusicCommand>("stopBgm");
    registry.Register<SoundCommand>("sfx");
    registry.Register<StopSoundsCommand>("stopSfx");
}

} // namespace script
