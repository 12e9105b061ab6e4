#pragma once

#include "base/LifetimeBound.h"
#include "base/Task.h"
#include "platform/script/IStage.h"

#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace script {

class Engine;

/// The story's managed windows by name, made by the stage when the engine starts and gone with the engine.
class UIManager : public base::LifetimeBound {
public:
    UIManager(Engine& engine, IStage& stage) : _engine(engine), _stage(stage) {}

    /// Makes each window; a name the stage does not know is reported (std::runtime_error).
    void Create(const std::vector<std::string>& names);
    ManagedUI* Find(std::string_view name) const;
    /// Throws std::runtime_error for a window the story's content does not have.
    ManagedUI& Get(std::string_view name) const;
    void Destroy() { _windows.clear(); }

    nlohmann::json Save() const;
    base::Task<> Load(nlohmann::json saved);
    void Reset();

private:
    Engine& _engine;
    IStage& _stage;
    std::map<std::string, std::unique_ptr<ManagedUI>, std::less<>> _windows;
};

} // namespace script
