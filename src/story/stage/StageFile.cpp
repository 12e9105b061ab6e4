/*
 * Turns the JSON text of a stage file into a StageFile and looks up characters and backgrounds in
 * it. StageFile::Read parses the text and passes the root to a StageFileReader, which sorts the
 * fields by section and fills the result through a reference. A faulty field or entry adds a line
 * to the result's problems and reading goes on, so the caller gets what could be read together
 * with the list of what could not. Text that is not JSON, or whose root is not an object, gives a
 * StageFile with nothing but that problem.
 */
#include "story/stage/StageFile.h"

#include "platform/script/Expression.h"
#include "platform/script/TextTemplate.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <optional>

namespace story {

using Json = nlohmann::ordered_json;

/// Walks the parsed file, keeping what is sound and noting the rest.
class StageFileReader {
public:
    // Both arguments are kept as references, so the result and the file name must outlive the
    // reader.
    StageFileReader(StageFile& result, const std::string& file) : _result(result), _file(file) {}

    void Read(const Json& root) {
        if (!root.is_object()) {
            Problem("", "the file is not a JSON object");
            return;
        }
        for (const auto& [key, value] : root.items()) {
            if (key == "emotions") {
                ReadEmotions(value);
            } else if (key == "characters") {
                // What the callback calls `field` is the bare actor id; Character and Background
                // put the section name in front of it themselves.
                ReadActors(key, value,
                           [this](const std::string& field, const Json& entry) { Character(field, entry); });
            } else if (key == "backgrounds") {
                ReadActors(key, value,
                           [this](const std::string& field, const Json& entry) { Background(field, entry); });
            } else if (key == "music") {
                ReadNames(key, value, _result.music);
            } else if (key == "sounds") {
                ReadNames(key, value, _result.sounds);
            } else {
                // An unknown section is noted and skipped; the sections after it are still read.
                Problem(key, "is not a field of a stage file");
            }
        }
    }

    // Gives "file: field: what", for instance "stage.json: characters.ann.look: ...". An empty
    // field means the problem concerns the whole file, and its part is left out.
    void Problem(const std::string& field, const std::string& what) {
        _result._problems.push_back(field.empty() ? fmt::format("{}: {}", _file, what)
                                                  : fmt::format("{}: {}: {}", _file, field, what));
    }

private:
    /// The name of a field inside another, as the problems give it.
    static std::string Inside(std::string_view outer, std::string_view field) {
        return fmt::format("{}.{}", outer, field);
    }

    static std::string Describe(const Json& value) {
        std::string text = value.dump();
        // Keeps a problem to a readable length: a value of 50 characters is cut to its first 37
        // and three dots, 40 in all.
        return text.size() > 40 ? text.substr(0, 37) + "..." : text;
    }

    /// The text of a field that must be one; none (noted) otherwise.
    const std::string* Text(const std::string& field, const Json& value) {
        if (!value.is_string()) {
            Problem(field, Describe(value) + " is not a text");
            return nullptr;
        }
        // Points into the parsed JSON rather than to a copy, so callers copy the text while the
        // root still lives.
        return value.get_ptr<const std::string*>();
    }

    bool Object(const std::string& field, const Json& value) {
        if (!value.is_object()) {
            Problem(field, Describe(value) + " is not an object");
            return false;
        }
        return true;
    }

    // Emotions are appended as pairs in the order the file gives them, which the ordered JSON type
    // preserves.
    void ReadEmotions(const Json& value) {
        if (!Object("emotions", value)) {
            return;
        }
        for (const auto& [name, layer] : value.items()) {
            const std::string field = "emotions." + name;
            if (const std::string* text = Text(field, layer)) {
                // Either part being empty costs this emotion only; the loop goes on with the next.
                if (name.empty() || text->empty()) {
                    Problem(field, "an emotion needs a name and a layer");
                    continue;
                }
                _result.emotions.emplace_back(name, *text);
            }
        }
    }

    // Serves both music and sounds, with `names` as the table to fill. An address that is not a
    // text is noted and loses only its own entry.
    void ReadNames(const std::string& section, const Json& value, StageFile::ById<std::string>& names) {
        if (!Object(section, value)) {
            return;
        }
        for (const auto& [name, address] : value.items()) {
            if (const std::string* text = Text(Inside(section, name), address)) {
                names.insert_or_assign(name, *text);
            }
        }
    }

    // Checks what characters and backgrounds have in common, a section that is an object and
    // entries that are objects with an id, and leaves the fields of each entry to the callback.
    template <typename Entry> void ReadActors(const std::string& section, const Json& value, const Entry& entry) {
        if (!Object(section, value)) {
            return;
        }
        for (const auto& [id, actor] : value.items()) {
            const std::string field = Inside(section, id);
            if (id.empty()) {
                Problem(field, "an actor needs an id");
            } else if (Object(field, actor)) {
                entry(id, actor);
            }
        }
    }

    /// The actor class of an entry; none (noted) for one that this section does not take.
    std::optional<std::string> Implementation(const std::string& field, const Json& actor, std::string_view own) {
        auto found = actor.find("implementation");
        if (found == actor.end()) {
            // Leaving the field out is no problem: the actor is then of the generic kind.
            return std::string(StageFile::GenericKind);
        }
        const std::string* text = Text(field + ".implementation", *found);
        if (text == nullptr) {
            // No value here makes the caller drop the whole actor, whereas other faulty fields
            // cost only themselves.
            return std::nullopt;
        }
        // `own` is the one kind besides the generic that the calling section takes, so each
        // section passes its own.
        if (*text != StageFile::GenericKind && *text != own) {
            Problem(field + ".implementation", fmt::format("\"{}\" is neither {} nor {}; the actor is left out", *text,
                                                           StageFile::GenericKind, own));
            return std::nullopt;
        }
        return *text;
    }

    void Character(const std::string& id, const Json& actor) {
        const std::string field = "characters." + id;
        auto implementation = Implementation(field, actor, StageFile::SpineCharacterKind);
        if (!implementation) {
            return;
        }
        StageCharacter character;
        character.implementation = *implementation;
        // Holds the raw text of the look, so that this field goes through the same steps as the
        // plain texts; the direction itself is written by ReadLook.
        std::string look;
        for (const auto& [key, value] : actor.items()) {
            const std::string at = Inside(field, key);
            // Picks where the text of this key goes; null stands for a key with no text to store
            // here.
            std::string* target = key == "displayName"   ? &character.displayName
                                  : key == "resource"    ? &character.resource
                                  : key == "characterId" ? &character.characterId
                                  : key == "look"        ? &look
                                                         : nullptr;
            // Implementation has already read this key. It has no target either, so without this
            // check it would be noted as unknown.
            if (key == "implementation") {
                continue;
            }
            if (target == nullptr) {
                Problem(at, "is not a field of a character");
                continue;
            }
            const std::string* text = Text(at, value);
            // Each extra check runs only for its own field, and a failed one leaves the default in
            // place. With "look": "up" the problem is noted at characters.ann.look, and the
            // character keeps its default look and its other fields.
            if (text == nullptr || (target == &look && !ReadLook(at, *text, character.look)) ||
                (target == &character.displayName && !DisplayNameReads(at, *text))) {
                continue;
            }
            *target = *text;
        }
        // Reached even when some fields were faulty, so the character still exists for
        // FindCharacter.
        _result.characters.insert_or_assign(id, std::move(character));
    }

    // Works as Character does, but `resource` is the only field to store, so no table of targets
    // is needed.
    void Background(const std::string& id, const Json& actor) {
        const std::string field = "backgrounds." + id;
        auto implementation = Implementation(field, actor, StageFile::SpineBackgroundKind);
        if (!implementation) {
            return;
        }
        StageBackground background;
        background.implementation = *implementation;
        for (const auto& [key, value] : actor.items()) {
            const std::string at = Inside(field, key);
            if (key == "resource") {
                if (const std::string* text = Text(at, value)) {
                    background.resource = *text;
                }
            } else if (key != "implementation") {
                Problem(at, "is not a field of a background");
            }
        }
        _result.backgrounds.insert_or_assign(id, std::move(background));
    }

    /// Whether the name reads as a text with variables; a faulty one is noted and left out.
    bool DisplayNameReads(const std::string& field, const std::string& name) {
        // Parsed only to see whether it throws; the result is dropped, and the character keeps the
        // name as written, variables included.
        try {
            (void)script::TextTemplate::Parse(name);
            return true;
        } catch (const script::ExpressionError& error) {
            Problem(field, fmt::format("\"{}\" does not read: {}", name, error.what()));
            return false;
        }
    }

    // Writes `look` only when the word matches exactly, in lower case; otherwise it stays as the
    // caller set it.
    bool ReadLook(const std::string& field, const std::string& text, script::LookDirection& look) {
        if (text == "left") {
            look = script::LookDirection::Left;
        } else if (text == "right") {
            look = script::LookDirection::Right;
        } else if (text == "center") {
            look = script::LookDirection::Center;
        } else {
            Problem(field, fmt::format("\"{}\" is not left, right or center", text));
            return false;
        }
        return true;
    }

    StageFile& _result;
    // Used only to name the file in problems; nothing is opened through it.
    const std::string& _file;
};

// Takes the text already loaded, with `file` as its name for the problems. Malformed JSON is not
// thrown on to the caller but returned as a problem.
StageFile StageFile::Read(std::string_view text, const std::string& file) {
    StageFile result;
    StageFileReader reader(result, file);
    // Must stay alive through reader.Read, which works with pointers to the texts inside it.
    Json root;
    try {
        root = Json::parse(text);
    } catch (const Json::parse_error& error) {
        reader.Problem("", fmt::format("not JSON: {}", error.what()));
        return result;
    }
    reader.Read(root);
    return result;
}

// Null when the id is not listed. The pointer leads into this StageFile's own table, so it must
// not be kept beyond the StageFile.
const StageCharacter* StageFile::FindCharacter(std::string_view id) const {
    auto found = characters.find(id);
    return found == characters.end() ? nullptr : &found->second;
}

// The same rules as for FindCharacter: null for an unlisted id, otherwise a pointer owned by this
// StageFile.
const StageBackground* StageFile::FindBackground(std::string_view id) const {
    auto found = backgrounds.find(id);
    return found == backgrounds.end() ? nullptr : &found->second;
}

} // namespace story
