#pragma once

#include "base/Cancellation.h"
#include "base/LifetimeBound.h"
#include "base/Task.h"
#include "platform/script/IStage.h"

#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

namespace script {

class Engine;

/// The choice panels by name, made by the stage when first used, and the answers they offer.
class ChoiceManager : public base::LifetimeBound {
public:
    ChoiceManager(Engine& engine, IStage& stage, std::string defaultPanel);

    /// Throws std::runtime_error when the story's content has no panel of that name.
    ChoicePanel& Get(std::string_view name);
    /// An empty panel name means the default panel.
    void Add(std::string_view panel, ChoiceOption option);
    bool HasChoices() const;

    /// Shows the panels that hold answers and waits until one is taken; then every panel is cleared and hidden.
    base::Task<ChoiceOption> WaitForChoice(base::CancellationToken token);

    nlohmann::json Save() const;
    base::Task<> Load(nlohmann::json saved);
    void Reset();

private:
    Engine& _engine;
    IStage& _stage;
    std::string _defaultPanel;
    std::map<std::string, std::unique_ptr<ChoicePanel>, std::less<>> _panels;
};

} // namespace script
