/*
 * Keeps the choice panels that the stage has made and runs a choice across them: Add fills a
 * panel, WaitForChoice shows the filled ones and waits for an answer, and Reset empties and hides
 * them. A panel stays in the map once made, so later choices use it again. Waiting, saving and
 * HasChoices share one test: a panel takes part only while it holds answers.
 */
#include "platform/script/ChoiceManager.h"

#include "base/Awaitables.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace script {

ChoiceManager::ChoiceManager(Engine& engine, IStage& stage, std::string defaultPanel)
    : _engine(engine), _stage(stage), _defaultPanel(std::move(defaultPanel)) {}

ChoicePanel& ChoiceManager::Get(std::string_view name) {
    if (name.empty()) {
        name = _defaultPanel;
    }
    if (auto found = _panels.find(name); found != _panels.end()) {
        return *found->second;
    }
    auto panel = _stage.CreateChoicePanel(name);
    // Nothing is stored for an unknown name, so a later call asks the stage again.
    if (!panel) {
        throw std::runtime_error(fmt::format("the story has no choice panel \"{}\"", name));
    }
    panel->AttachTo(_engine);
    return *_panels.emplace(std::string(name), std::move(panel)).first->second;
}

void ChoiceManager::Add(std::string_view panel, ChoiceOption option) {
    Get(panel).AddChoice(std::move(option));
}

bool ChoiceManager::HasChoices() const {
    for (const auto& [name, panel] : _panels) {
        if (!panel->Choices().empty()) {
            return true;
        }
    }
    return false;
}

base::Task<ChoiceOption> ChoiceManager::WaitForChoice(base::CancellationToken token) {
    for (const auto& [name, panel] : _panels) {
        if (!panel->Choices().empty()) {
            panel->Show();
        }
    }
    // The answer is taken up on the next frame, never inside the tap: the button that was tapped goes with
    // the answers, and must not be destroyed while its handler runs.
    ChoiceOption taken;
    co_await base::WaitUntilWoken(
        [this, &taken] {
            // ClearChoices leaves the taken answer in its panel, so an answer in an empty panel is
            // left over from an earlier choice and must be skipped.
            for (const auto& [name, panel] : _panels) {
                if (panel->Taken() && !panel->Choices().empty()) {
                    taken = *panel->Taken();
                    return true;
                }
            }
            return false;
        },
        token);
    Reset();
    co_return taken;
}

nlohmann::json ChoiceManager::Save() const {
    auto saved = nlohmann::json::object();
    for (const auto& [name, panel] : _panels) {
        if (!panel->Choices().empty()) {
            StateMap state;
            panel->SerializeState(state);
            saved[name] = state.Json();
        }
    }
    return saved;
}

base::Task<> ChoiceManager::Load(nlohmann::json saved) {
    // Clears the panels that the saved state does not mention, too.
    Reset();
    if (!saved.is_object()) {
        co_return;
    }
    for (const auto& [name, state] : saved.items()) {
        co_await Get(name).DeserializeState(StateMap(state));
    }
}

void ChoiceManager::Reset() {
    for (const auto& [name, panel] : _panels) {
        panel->ClearChoices();
        panel->Hide();
    }
}

} // namespace script
