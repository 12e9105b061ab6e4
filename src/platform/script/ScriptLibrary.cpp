#include "platform/script/ScriptLibrary.h"

#include "platform/script/LocalizationManager.h"

#include <fmt/format.h>
#include <stdexcept>

namespace script {

ScriptLibrary::ScriptLibrary(IScriptSource* source, const LocalizationManager& localization, Validator validator)
    : _source(source), _localization(localization), _validator(std::move(validator)) {}

std::shared_ptr<const Script> ScriptLibrary::Load(std::string_view name) {
    const std::string& locale = _localization.CurrentLocale();
    auto key = std::make_pair(std::string(name), locale);
    if (auto found = _loaded.find(key); found != _loaded.end()) {
        return found->second;
    }
    std::optional<std::string> text;
    if (_source && locale != _localization.SourceLocale()) {
        text = _source->Find(name, locale);
    }
    if (_source && !text) {
        text = _source->Find(name, {});
    }
    if (!text) {
        throw std::runtime_error(fmt::format("there is no script named \"{}\"", name));
    }
    auto script = Build(std::string(name), *text);
    _loaded.emplace(std::move(key), script);
    return script;
}

bool ScriptLibrary::Exists(std::string_view name) {
    if (_loaded.contains({std::string(name), _localization.CurrentLocale()})) {
        return true;
    }
    return _source && _source->Find(name, {}).has_value();
}

std::shared_ptr<const Script> ScriptLibrary::Build(std::string name, std::string_view text) const {
    auto script = std::make_shared<const Script>(Script::Parse(std::move(name), text));
    if (_validator) {
        _validator(*script);
    }
    return script;
}

} // namespace script
