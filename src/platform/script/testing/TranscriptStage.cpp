/*
 * Plays the part of a stage in tests by writing the engine's requests as transcript lines. The
 * printers, windows and actors it creates hold a reference to its one transcript, and panels reach
 * it through the stage, so their lines share one order. A change with a transition writes its line
 * first and then waits in Take. Panels and input windows are also kept by name, so that a test can
 * look one up and answer as a player would.
 */
#include "platform/script/testing/TranscriptStage.h"

#include "base/Awaitables.h"
#include "platform/script/Engine.h"

#include <fmt/format.h>

namespace script::testing {

// Tries AsInteger first so that whole numbers are written in full: 100000 stays "100000", where
// the shortest form would be "1e+05". A value with a fraction falls back to ToText.
std::string Number(double value) {
    return Value(value).AsInteger() ? std::to_string(*Value(value).AsInteger()) : Value(value).ToText();
}

namespace {

// The suffix for a change that takes time: 0.5 gives " over 0.5s". Zero or less gives nothing,
// matching the cases where Take does not wait.
std::string Timed(const Transition& transition) {
    return transition.seconds > 0 ? fmt::format(" over {}s", Number(transition.seconds)) : "";
}

// Waits out the duration, or finishes without suspending when there is none. The token is handed
// on so that the delay can be cancelled.
base::Task<> Take(Transition transition, base::CancellationToken token) {
    if (transition.seconds > 0) {
        co_await base::Delay(std::chrono::duration<double>(transition.seconds), token);
    }
}

std::string_view LookName(LookDirection look) {
    switch (look) {
    case LookDirection::Left:
        return "left";
    case LookDirection::Right:
        return "right";
    default:
        return "center";
    }
}

class TestPrinterView final : public IPrinterView {
public:
    TestPrinterView(std::string name, Transcript& transcript) : _name(std::move(name)), _transcript(transcript) {}
    void SetVisible(bool visible) override {
        // Only hiding is written; a visible printer makes itself known through its text.
        if (!visible) {
            _transcript.Add(fmt::format("{} hidden", _name));
        }
    }
    void SetText(const PrintedText& text) override {
        // Empty text with no author would add a line holding nothing but the printer's name, so it
        // is skipped.
        if (text.text.empty() && text.author.empty()) {
            return;
        }
        _transcript.Add(text.author.empty() ? fmt::format("{}: {}", _name, text.text)
                                            : fmt::format("{}: {}: {}", _name, text.author, text.text));
    }
    // SetText has already written the full text, so reveal progress adds no line.
    void SetRevealed(std::size_t) override {}

private:
    std::string _name;
    Transcript& _transcript;
};

// Each change writes its line and then waits for the transition. An actor with the id "hero" moved
// to x 0.5, y 30 over 2 seconds gives "hero moves to 0.5,30 over 2s".
class TestActorView final : public IActorView {
public:
    TestActorView(std::string id, Transcript& transcript) : _id(std::move(id)), _transcript(transcript) {}

    base::Task<> ChangeAppearance(std::string appearance, Transition transition,
                                  base::CancellationToken token) override {
        _transcript.Add(fmt::format("{} looks {}{}", _id, appearance, Timed(transition)));
        co_await Take(transition, token);
    }
    base::Task<> ChangeVisibility(bool visible, Transition transition, base::CancellationToken token) override {
        _transcript.Add(fmt::format("{} {}{}", _id, visible ? "appears" : "leaves", Timed(transition)));
        co_await Take(transition, token);
    }
    base::Task<> ChangePosition(Vector2 position, Transition transition, base::CancellationToken token) override {
        _transcript.Add(
            fmt::format("{} moves to {},{}{}", _id, Number(position.x), Number(position.y), Timed(transition)));
        co_await Take(transition, token);
    }
    base::Task<> ChangeTint(Color tint, Transition transition, base::CancellationToken token) override {
        _transcript.Add(fmt::format("{} tinted {},{},{},{}{}", _id, Number(tint.r), Number(tint.g), Number(tint.b),
                                    Number(tint.a), Timed(transition)));
        co_await Take(transition, token);
    }
    base::Task<> ChangeLook(LookDirection look, Transition transition, base::CancellationToken token) override {
        _transcript.Add(fmt::format("{} faces {}{}", _id, LookName(look), Timed(transition)));
        co_await Take(transition, token);
    }
    base::Task<> ChangeBlur(double intensity, Transition transition, base::CancellationToken token) override {
        _transcript.Add(fmt::format("{} blurred {}{}", _id, Number(intensity), Timed(transition)));
        co_await Take(transition, token);
    }

private:
    std::string _id;
    Transcript& _transcript;
};

class TestButton final : public TestChoiceButton {};

} // namespace

void TestChoicePanel::TapAnswer(const std::string& text) {
    for (ChoiceButton* button : Buttons()) {
        if (button->Option().text == text) {
            // The cast relies on CreateButton making TestButton objects, which derive from
            // TestChoiceButton. Returning right after the tap means that the first of two equal
            // answers wins, and that the loop does not touch the button list again, whatever the
            // click did to it.
            static_cast<TestChoiceButton*>(button)->Tap();
            return;
        }
    }
    throw std::invalid_argument(fmt::format("no answer \"{}\" on the panel {}", text, _name));
}

std::unique_ptr<ChoiceButton> TestChoicePanel::CreateButton(const ChoiceOption&) {
    return std::make_unique<TestButton>();
}

void TestChoicePanel::OnVisibilityChanged(bool visible) {
    // Unlike a window, a panel writes nothing when it hides.
    if (!visible) {
        return;
    }
    std::string answers;
    for (const ChoiceOption& choice : Choices()) {
        answers += (answers.empty() ? "" : " | ") + choice.text;
    }
    _stage._transcript.Add(fmt::format("{}: {}", _name, answers));
}

void TestWindow::OnVisibilityChanged(bool visible) {
    _transcript.Add(fmt::format("{} {}", _name, visible ? "shown" : "hidden"));
}

void TestInputWindow::Show(std::string variableName, std::optional<std::string> summary,
                           std::optional<std::string> predefinedValue, bool playOnSubmit) {
    _variable = std::move(variableName);
    // The predefined value is kept apart from the typed text, so that Submit can fall back on it
    // when nothing was typed.
    _placeholder = predefinedValue.value_or("");
    _playOnSubmit = playOnSubmit;
    _text.clear();
    _transcript.Add(fmt::format("{} asks for {}{}", _name, _variable, summary ? ": " + *summary : ""));
    // The base class is named because this class's own Show, with its parameters, hides the one in
    // ManagedUI.
    ManagedUI::Show();
}

void TestInputWindow::Submit() {
    if (!IsVisible()) {
        return;
    }
    Engine& engine = GetEngine();
    if (engine.State().HasRollbackSnapshot()) {
        engine.State().AllowPlayerRollback();
    }
    // The answer is stored as text even when it looks like a number: a typed 12 becomes the text
    // "12", which GetInt can still read as 12.
    engine.GetVariables().Set(_variable, _text.empty() ? _placeholder : _text);
    Hide();
    if (_playOnSubmit) {
        // Playing on comes last, after the variable is set and the window told to hide, so the
        // commands that follow can use the answer. With index 4 played, play starts at 5.
        engine.MainPlayer().PlayFrom(engine.MainPlayer().PlayedIndex() + 1);
    }
}

void TestInputWindow::SerializeState(StateMap& state) const {
    TestWindow::SerializeState(state);
    state.Set("Input",
              {{"variable", _variable}, {"text", _text}, {"placeholder", _placeholder}, {"play", _playOnSubmit}});
}

base::Task<> TestInputWindow::DeserializeState(StateMap state) {
    // Without an "Input" record the fields keep their values. The record points into the state, so
    // it must be read before the state is moved to the base class.
    if (const auto* record = state.Find("Input")) {
        _variable = record->value("variable", "");
        _text = record->value("text", "");
        _placeholder = record->value("placeholder", "");
        _playOnSubmit = record->value("play", true);
    }
    co_await TestWindow::DeserializeState(std::move(state));
}

TranscriptStage::TranscriptStage() = default;

TestChoicePanel* TranscriptStage::Panel(const std::string& name) const {
    auto found = _panels.find(name);
    return found == _panels.end() ? nullptr : found->second;
}

TestInputWindow* TranscriptStage::InputWindow(const std::string& name) const {
    auto found = _inputs.find(name);
    return found == _inputs.end() ? nullptr : found->second;
}

std::unique_ptr<IPrinterView> TranscriptStage::CreatePrinter(std::string_view name) {
    if (_refused.contains(name)) {
        return nullptr;
    }
    return std::make_unique<TestPrinterView>(std::string(name), _transcript);
}

std::unique_ptr<ChoicePanel> TranscriptStage::CreateChoicePanel(std::string_view name) {
    if (_refused.contains(name)) {
        return nullptr;
    }
    auto panel = std::make_unique<TestChoicePanel>(std::string(name), *this);
    // The caller owns the panel and the map holds a plain pointer, so a lookup is good only as
    // long as the owner keeps the panel. A second panel of the same name takes over the entry.
    _panels.insert_or_assign(std::string(name), panel.get());
    return panel;
}

std::unique_ptr<ManagedUI> TranscriptStage::CreateUI(std::string_view name) {
    // UIManager::Create turns this null into a std::runtime_error.
    if (_refused.contains(name)) {
        return nullptr;
    }
    if (name.find("Input") != std::string_view::npos) {
        auto window = std::make_unique<TestInputWindow>(std::string(name), _transcript);
        _inputs.insert_or_assign(std::string(name), window.get());
        return window;
    }
    return std::make_unique<TestWindow>(std::string(name), _transcript);
}

std::unique_ptr<IActorView> TranscriptStage::CreateActor(Engine&, std::string_view id, const ActorConfig&) {
    if (_refused.contains(id)) {
        return nullptr;
    }
    return std::make_unique<TestActorView>(std::string(id), _transcript);
}

base::Task<> TranscriptStage::Move(Vector2 offset, double zoom, Transition transition, base::CancellationToken token) {
    _transcript.Add(
        fmt::format("camera to {},{} zoom {}{}", Number(offset.x), Number(offset.y), Number(zoom), Timed(transition)));
    co_await Take(transition, token);
}

void TranscriptStage::PlayMusic(const std::string& name, double volume, bool loop, double fade) {
    // Volume and fade are left out of the line. Looping counts as the normal case, so only music
    // played a single time is marked.
    _transcript.Add(fmt::format("music {}{}", name, loop ? "" : " once"));
}
void TranscriptStage::StopMusic(double) {
    _transcript.Add("music stops");
}
void TranscriptStage::PlaySound(const std::string& name, double) {
    _transcript.Add(fmt::format("sound {}", name));
}
void TranscriptStage::StopSounds() {
    _transcript.Add("sounds stop");
}
void TranscriptStage::SetPaused(bool paused) {
    _transcript.Add(paused ? "sound paused" : "sound resumed");
}

} // namespace script::testing
