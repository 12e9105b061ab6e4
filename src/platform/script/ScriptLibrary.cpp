/*
 * Finds scripts by name and locale, parses and checks them, and keeps them in a cache. Load tries
 * the current locale's text and then the source text, and passes it through Build, which runs the
 * validator, and FlowFaults, which looks for endless loops. Faults from either stop the load,
 * while notes and the inspector's findings are only logged. Build alone neither caches nor checks
 * the flow.
 */
#include "platform/script/ScriptLibrary.h"

#include "base/Log.h"
#include "platform/script/CommandRegistry.h"
#include "platform/script/LocalizationManager.h"

#include <fmt/format.h>
#include <set>
#include <stdexcept>

namespace script {

namespace {

/// Where a step leads when it surely neither waits nor branches: the next step, or where its jump goes; none when
/// it may wait (a line, an answer, most commands), may branch, or ends the play.
std::optional<std::size_t> SureNext(const Script& script, std::size_t index) {
    const Item& item = script.Items()[index];
    switch (item.kind) {
    case Item::Kind::Jump:
        return item.target;
    case Item::Kind::Command: {
        if (item.condition) {
            return std::nullopt;
        }
        const std::string key = CommandRegistry::Key(item.command);
        if (key == "set") {
            // After a last @set this is one past the last step, which FlowFaults takes as the end
            // of its walk.
            return index + 1;
        }
        const Argument* where = item.FindArgument("");
        if (key != "goto" || where == nullptr || where->value.HasVariables()) {
            return std::nullopt;
        }
        const auto target = JumpTarget::Parse(where->value.LiteralText());
        // A goto into another script ends the walk, since only this script's steps are known here;
        // naming this script itself counts as a jump within it.
        if (!target || (!target->script.empty() && target->script != script.Name())) {
            return std::nullopt;
        }
        return target->label.empty() ? std::optional<std::size_t>(0) : script.FindLabel(target->label);
    }
    default:
        return std::nullopt;
    }
}

std::vector<ScriptError::Fault> WithFile(std::vector<ScriptError::Fault> faults, const std::string& file) {
    for (auto& fault : faults) {
        fault.file = file;
    }
    return faults;
}

} // namespace

ScriptLibrary::ScriptLibrary(IScriptSource* source, const LocalizationManager& localization, Validator validator,
                             Inspector inspector)
    : _source(source), _localization(localization), _validator(std::move(validator)), _inspector(std::move(inspector)) {
}

std::vector<ScriptError::Fault> ScriptLibrary::FlowFaults(const Script& script) {
    const auto& items = script.Items();
    if (items.empty()) {
        return {{script.Name(), 1, "the script has no step to play"}};
    }
    std::vector<ScriptError::Fault> faults;
    std::set<std::size_t> inReportedLoop;
    for (std::size_t start = 0; start < items.size(); ++start) {
        if (inReportedLoop.contains(start)) {
            continue;
        }
        // A walk of sure steps that comes back to where it began goes round for ever; every loop is met from each
        // of its steps, so it is told from the first one only.
        std::vector<std::size_t> path{start};
        std::optional<std::size_t> next = SureNext(script, start);
        // The path limit ends walks that fall into a loop without start in it. With steps 0 to 1,
        // 1 to 2 and 2 to 1, the walk from 0 stops at four entries and reports nothing; the one
        // from 1 finds the loop.
        while (next && *next < items.size() && *next != start && path.size() <= items.size()) {
            path.push_back(*next);
            next = SureNext(script, *next);
        }
        if (next && *next == start) {
            inReportedLoop.insert(path.begin(), path.end());
            // path.back() is the step that leads back to start, so the fault is told against its
            // line.
            faults.push_back({script.Name(), items[path.back()].line,
                              fmt::format("this jump goes round a loop from line {} for ever, without a line, an "
                                          "answer or anything else to wait for",
                                          items[start].line)});
        }
    }
    return faults;
}

std::shared_ptr<const Script> ScriptLibrary::Load(std::string_view name) {
    const std::string& locale = _localization.CurrentLocale();
    // The locale is part of the key, so a change of language loads the script anew instead of
    // giving the old text.
    auto key = std::make_pair(std::string(name), locale);
    if (auto found = _loaded.find(key); found != _loaded.end()) {
        return found->second;
    }
    std::optional<std::string> text;
    std::string file;
    if (_source && locale != _localization.SourceLocale()) {
        text = _source->Find(name, locale);
        file = text ? _source->FileOf(name, locale) : std::string();
    }
    if (_source && !text) {
        text = _source->Find(name, {});
        file = text ? _source->FileOf(name, {}) : std::string();
    }
    // text is also empty when there is no source at all, so that case ends in the same exception.
    if (!text) {
        throw std::runtime_error(fmt::format("there is no script named \"{}\"", name));
    }
    auto script = Build(std::string(name), *text, file);
    if (auto faults = FlowFaults(*script); !faults.empty()) {
        throw ScriptError(WithFile(std::move(faults), file));
    }
    auto notes = script->Notes();
    if (_inspector) {
        const auto found = WithFile(_inspector(*script), file);
        notes.insert(notes.end(), found.begin(), found.end());
    }
    for (const auto& note : notes) {
        base::log::Error("{}", ScriptError::Describe(note));
    }
    // Reached only when nothing threw, so a faulty script is read and checked again at the next
    // Load.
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
    return Build(std::move(name), text, {});
}

std::shared_ptr<const Script> ScriptLibrary::Build(std::string name, std::string_view text,
                                                   const std::string& file) const {
    try {
        auto parsed = std::make_shared<Script>(Script::Parse(std::move(name), text));
        parsed->SetFile(file);
        std::shared_ptr<const Script> script = std::move(parsed);
        if (_validator) {
            _validator(*script);
        }
        return script;
    } catch (const ScriptError& error) {
        // The message was put together when the error was made, so naming the file takes a new
        // error; without a file the first one goes on as it is.
        if (file.empty()) {
            throw;
        }
        throw ScriptError(WithFile(error.Faults(), file));
    }
}

} // namespace script
