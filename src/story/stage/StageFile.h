#pragma once

#include "platform/script/StageTypes.h"

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace story {

/// A character of the stage file: the actor class the stage builds for it and what that class needs.
struct StageCharacter {
    std::string implementation = "Generic";
    /// A term of the catalogue, a text with variables in braces ("{G_PlayerName}"), or empty for the actor id.
    std::string displayName;
    /// The address of its stage template (or of a skeleton file); empty for the actor id.
    std::string resource;
    /// The catalogue character whose skins a generic figure wears; empty for the actor id.
    std::string characterId;
    /// The way the art faces.
    script::LookDirection look = script::LookDirection::Left;
};

struct StageBackground {
    std::string implementation = "Generic";
    std::string resource;
};

/// What a story's stage file says its actor ids mean: the characters and backgrounds the scripts can put on
/// stage, the emotions their appearances name, and the names of its music and sounds.
///
/// Reading never fails: what is wrong is left out (or kept at its default) and described in `Problems`, each
/// problem naming the file and the field.
class StageFile {
public:
    static constexpr std::string_view GenericKind = "Generic";
    static constexpr std::string_view SpineCharacterKind = "SpineCharacter";
    static constexpr std::string_view SpineBackgroundKind = "SpineBackground";

    /// `file` names the file in the problems.
    static StageFile Read(std::string_view text, const std::string& file);

    template <typename T> using ById = std::map<std::string, T, std::less<>>;

    /// Appearance names, in the file's order, each with the layer of the figures it shows.
    std::vector<std::pair<std::string, std::string>> emotions;
    ById<StageCharacter> characters;
    ById<StageBackground> backgrounds;
    /// The names that `@bgm` and `@sfx` take, each with the address of its sound.
    ById<std::string> music;
    ById<std::string> sounds;

    const StageCharacter* FindCharacter(std::string_view id) const;
    const StageBackground* FindBackground(std::string_view id) const;
    const std::vector<std::string>& Problems() const { return _problems; }

private:
    std::vector<std::string> _problems;
    friend class StageFileReader;
};

} // namespace story
