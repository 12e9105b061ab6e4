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

    ScriptLibrary(IScriptSource* source, const LocalizationManager& localization, Validator validator);

    /// Throws ScriptError for a faulty script, std::runtime_error for a script that does not exist.
    std::shared_ptr<const Script> Load(std::string_view name);
    bool Exists(std::string_view name);
    /// A script made from a text at run time, not kept.
    std::shared_ptr<const Script> Build(std::string name, std::string_view text) const;
    void Clear() { _loaded.clear(); }

private:
    IScriptSource* _source;
    const LocalizationManager& _localization;
    Validator _validator;
    std::map<std::pair<std::string, std::string>, std::shared_ptr<const Script>> _loaded;
};

} // namespace script
