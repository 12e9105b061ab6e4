#include "story/stage/StageCheck.h"

#include "platform/script/CommandRegistry.h"

#include <algorithm>
#include <fmt/format.h>
#include <string>

namespace story {
namespace {

/// The value of a parameter as the line writes it; none when it is missing or made of variables.
std::optional<std::string> Literal(const script::Item& item, std::string_view name) {
    const script::Argument* argument = item.FindArgument(name);
    if (argument == nullptr || argument->value.HasVariables()) {
        return std::nullopt;
    }
    return argument->value.LiteralText();
}

/// The parameter of each command that names "Actor" or "Actor.Emotion".
std::optional<std::string_view> ActorParameter(const std::string& key) {
    if (key == "char" || key == "show" || key == "hide") {
        return "";
    }
    if (key == "showChar" || key == "hideChar") {
        return "Id";
    }
    return std::nullopt;
}

class Checker {
public:
    Checker(const StageFile& stage, const script::Script& script) : _stage(stage), _script(script) {}

    void Item(const script::Item& item) {
        if (item.kind == script::Item::Kind::Print) {
            if (!item.speaker.empty()) {
                Actor(item.line, item.speaker, item.appearance);
            }
            return;
        }
        if (item.kind != script::Item::Kind::Command) {
            return;
        }
        const std::string key = script::CommandRegistry::Key(item.command);
        if (const auto parameter = ActorParameter(key)) {
            if (const auto text = Literal(item, *parameter)) {
                const auto dot = text->find('.');
                Actor(item.line, text->substr(0, dot), dot == std::string::npos ? "" : text->substr(dot + 1));
            }
        } else if (key == "back") {
            const auto background = Literal(item, "");
            if (background && !_stage.backgrounds.empty() && _stage.FindBackground(*background) == nullptr) {
                Fault(item.line, fmt::format("no background \"{}\" on the stage", *background));
            }
        }
    }

    std::vector<script::ScriptError::Fault> faults;

private:
    // A stage file that lists no characters (or no backgrounds) leaves them all to the templates by actor id.
    void Actor(int line, const std::string& actor, const std::string& emotion) {
        if (!_stage.characters.empty() && _stage.FindCharacter(actor) == nullptr) {
            Fault(line, fmt::format("no character \"{}\" on the stage", actor));
        }
        // Without a table of its own a stage takes the figures' layer names, which only the figures know.
        const auto& emotions = _stage.emotions;
        if (!emotion.empty() && !emotions.empty() &&
            std::none_of(emotions.begin(), emotions.end(), [&](const auto& known) { return known.first == emotion; })) {
            Fault(line, fmt::format("no emotion \"{}\" on the stage", emotion));
        }
    }

    void Fault(int line, std::string cause) { faults.push_back({_script.Name(), line, std::move(cause)}); }

    const StageFile& _stage;
    const script::Script& _script;
};

} // namespace

std::vector<script::ScriptError::Fault> StageCheck::operator()(const script::Script& script) const {
    Checker checker(*_stage, script);
    for (const script::Item& item : script.Items()) {
        checker.Item(item);
    }
    return std::move(checker.faults);
}

} // namespace story
