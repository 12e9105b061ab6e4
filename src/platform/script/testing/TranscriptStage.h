#pragma once

#include "platform/script/IInputWindow.h"
#include "platform/script/IStage.h"
#include "platform/script/testing/Transcript.h"

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>

namespace script {
class Engine;
}

namespace script::testing {

class TranscriptStage;

/// A choice button of the test stage; tests tap it through Tap.
class TestChoiceButton : public ChoiceButton {
public:
    void Tap() { OnClick(); }
};

/// A choice panel of the test stage that writes the answers it shows.
class TestChoicePanel final : public ChoicePanel {
public:
    TestChoicePanel(std::string name, TranscriptStage& stage) : _name(std::move(name)), _stage(stage) {}
    /// Taps the button of the answer with that text.
    void TapAnswer(const std::string& text);

protected:
    std::unique_ptr<ChoiceButton> CreateButton(const ChoiceOption& option) override;
    void OnVisibilityChanged(bool visible) override;

private:
    std::string _name;
    TranscriptStage& _stage;
};

/// A managed window of the test stage that writes when it shows and hides.
class TestWindow : public ManagedUI {
public:
    TestWindow(std::string name, Transcript& transcript) : _name(std::move(name)), _transcript(transcript) {}

protected:
    void OnVisibilityChanged(bool visible) override;
    std::string _name;
    Transcript& _transcript;
};

/// The input window of the test stage: tests type into it and submit.
class TestInputWindow final : public TestWindow, public IInputWindow {
public:
    TestInputWindow(std::string name, Transcript& transcript) : TestWindow(std::move(name), transcript) {}

    void Show(std::string variableName, std::optional<std::string> summary, std::optional<std::string> predefinedValue,
              bool playOnSubmit) override;
    void Type(std::string text) { _text = std::move(text); }
    void Submit();

    void SerializeState(StateMap& state) const override;
    base::Task<> DeserializeState(StateMap state) override;

private:
    std::string _variable;
    std::string _text;
    std::string _placeholder;
    bool _playOnSubmit = true;
};

/// A stage for tests: every change the engine asks for becomes a line of the transcript, and changes with a
/// duration take that long on the frame clock.
class TranscriptStage final : public IStage, public ICameraView, public IAudio {
public:
    TranscriptStage();

    Transcript& GetTranscript() { return _transcript; }
    /// Names that the stage has no printer, panel or window for.
    void Refuse(std::string name) { _refused.insert(std::move(name)); }

    TestChoicePanel* Panel(const std::string& name) const;
    TestInputWindow* InputWindow(const std::string& name) const;

    std::unique_ptr<IPrinterView> CreatePrinter(std::string_view name) override;
    std::unique_ptr<ChoicePanel> CreateChoicePanel(std::string_view name) override;
    /// A window whose name holds "Input" is an input window.
    std::unique_ptr<ManagedUI> CreateUI(std::string_view name) override;
    std::unique_ptr<IActorView> CreateActor(Engine& engine, std::string_view id, const ActorConfig& config) override;
    ICameraView& Camera() override { return *this; }
    IAudio& Audio() override { return *this; }

    base::Task<> Move(Vector2 offset, double zoom, Transition transition, base::CancellationToken token) override;

    void PlayMusic(const std::string& name, double volume, bool loop, double fade) override;
    void StopMusic(double fade) override;
    void PlaySound(const std::string& name, double volume) override;
    void StopSounds() override;
    void SetPaused(bool paused) override;

private:
    friend class TestChoicePanel;
    Transcript _transcript;
    std::set<std::string, std::less<>> _refused;
    std::map<std::string, TestChoicePanel*, std::less<>> _panels;
    std::map<std::string, TestInputWindow*, std::less<>> _inputs;
};

/// Formats a number as the transcript writes it: "0.5", "30".
std::string Number(double value);

} // namespace script::testing
