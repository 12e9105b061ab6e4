#pragma once

#include "platform/script/Expression.h"
#include "platform/script/ScriptError.h"
#include "platform/script/TextTemplate.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace script {

/// A parameter as a command line gives it: "name:value", or a value without a name.
struct Argument {
    std::string name; ///< empty for the value without a name
    TextTemplate value;
};

/// One step of a script: a line to print, a command, or the branch and jump that "@if" blocks turn into.
struct Item {
    enum class Kind { Print, Command, Branch, Jump };

    Kind kind = Kind::Print;
    int line = 0;       ///< line of the script text, counted from 1
    std::string source; ///< the line as written, without surrounding blanks
    std::string label;  ///< the nearest label at or above the line; empty before the first label

    // Print
    std::string speaker;    ///< actor id of a spoken line; empty for narration
    std::string appearance; ///< appearance the speaker takes for the line; may be empty
    TextTemplate text;

    // Command
    std::string command; ///< the name as written, without '@'
    std::vector<Argument> arguments;
    std::optional<Expression> condition; ///< "if:" of a command, or the test of a Branch
    std::vector<Assignment> assignments; ///< of "@set"

    // Branch (taken when the condition fails) and Jump
    std::size_t target = 0;

    const Argument* FindArgument(std::string_view name) const;
};

/// A script read from its text: the steps that a player runs and the labels that jumps reach.
class Script {
public:
    /// Reads a whole script; throws ScriptError listing every faulty line.
    static Script Parse(std::string name, std::string_view text);

    const std::string& Name() const { return _name; }
    /// Where the text lies, when its source tells it; empty for a script made at run time.
    const std::string& File() const { return _file; }
    /// Tells every fault and note of the script against its file too.
    void SetFile(std::string file);
    const std::vector<Item>& Items() const { return _items; }
    /// The index of the first step after the label.
    std::optional<std::size_t> FindLabel(std::string_view label) const;
    /// The labels in the order they are written.
    const std::vector<std::string>& Labels() const { return _labelOrder; }
    /// What is wrong with the text that the script plays on with, such as a line that is not UTF-8 (its stray
    /// bytes read as U+FFFD).
    const std::vector<ScriptError::Fault>& Notes() const { return _notes; }

private:
    std::string _name;
    std::string _file;
    std::vector<Item> _items;
    std::unordered_map<std::string, std::size_t> _labels;
    std::vector<std::string> _labelOrder;
    std::vector<ScriptError::Fault> _notes;
};

/// Where a jump goes: "Script", ".label" or "Script.label".
struct JumpTarget {
    std::string script; ///< empty: the script being played
    std::string label;  ///< empty: the start of the script

    static std::optional<JumpTarget> Parse(std::string_view text);
};

} // namespace script
