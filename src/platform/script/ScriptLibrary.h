#pragma once

#include "platform/script/IScriptSource.h"
#include "platform/script/Script.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace script {

class LocalizationManager;

/// The scripts of the story, read once per locale and kept; a locale without its own text of a script plays
/// the source language's.
class ScriptLibrary {
public:
    /// Checks a script against the commands the engine knows; throws ScriptError.
    using Validator = std::function<void(const Script&)>;
    /// The host's own look at a story's script; what it finds is logged and the script plays on.
    using Inspector = std::function<std::vector<ScriptError::Fault>(const Script&)>;

    ScriptLibrary(IScriptSource* source, const LocalizationManager& localization, Validator validator,
                  Inspector inspector = {});

    /// Faults of a story's script that no line shows alone: no step at all, or a loop that jumps round for ever
    /// without waiting for anything.
    static std::vector<ScriptError::Fault> FlowFaults(const Script& script);

    /// Throws ScriptError for a faulty script (its flow included), std::runtime_error for a script that does not
    /// exist. Logs the script's notes and what the inspector finds.
    std::shared_ptr<const Script> Load(std::string_view name);
    bool Exists(std::string_view name);
    /// A script made from a text at run time, not kept.
    std::shared_ptr<const Script> Build(std::string name, std::string_view text) const;
    /// The same, for a script whose text lies in a file that its faults name.
    std::shared_ptr<const Script> Build(std::string name, std::string_view text, const std::string& file) const;
    void Clear() { _loaded.clear(); }

private:
    IScriptSource* _source;
    const LocalizationManager& _localization;
    Validator _validator;
    Inspector _inspector;
    std::map<std::pair<std::string, std::string>, std::shared_ptr<const Script>> _loaded;
};

} // namespace script
