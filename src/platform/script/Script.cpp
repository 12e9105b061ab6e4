/*
 * Turns script text into a flat list of steps, with labels and "@if" blocks resolved to indices
 * into that list. Script::Parse hands each trimmed line to Parser, where ReadStep sorts it by its
 * first character into a label, a command or a line to print. Faults of single lines are gathered
 * while reading goes on, and Finish throws them together, so it must run after the last line and
 * before the results are moved out. JumpTarget::Parse reads the place that a jump names.
 */
#include "platform/script/Script.h"

#include "platform/script/ScriptError.h"

#include <cctype>
#include <fmt/format.h>

namespace script {

namespace {

// Newline is left out because Script::Parse splits on it; '\r' is in, so Trim takes it off lines
// that end in "\r\n".
bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v';
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsBlank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

bool IsNameChar(char c) {
    // The cast matters: std::isalnum is undefined for negative values, which bytes above 0x7F have
    // where char is signed.
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

// Measures the name at the start of the text; 0 means none. A leading digit rules a name out, so
// "a1:" gives 2 and "1a:" gives 0.
std::size_t NameLength(std::string_view text) {
    std::size_t length = 0;
    while (length < text.size() && IsNameChar(text[length])) {
        ++length;
    }
    return length > 0 && !std::isdigit(static_cast<unsigned char>(text[0])) ? length : 0;
}

/// Splits the parameters of a command line: blanks separate them, quotes keep blanks inside one value.
std::vector<std::pair<std::string, std::string>> SplitArguments(std::string_view text) {
    std::vector<std::pair<std::string, std::string>> arguments;
    std::size_t at = 0;
    while (true) {
        while (at < text.size() && IsBlank(text[at])) {
            ++at;
        }
        if (at >= text.size()) {
            return arguments;
        }
        std::string name;
        std::size_t nameLength = NameLength(text.substr(at));
        // The colon must touch the name: pos:left gives the name pos, while 12:30 stays a nameless
        // value, since no name starts with a digit.
        if (nameLength > 0 && at + nameLength < text.size() && text[at + nameLength] == ':') {
            name = std::string(text.substr(at, nameLength));
            at += nameLength + 1;
        }
        std::string value;
        if (at < text.size() && text[at] == '"') {
            ++at;
            while (at < text.size() && text[at] != '"') {
                if (text[at] == '\\' && at + 1 < text.size()) {
                    // Only the quote loses its backslash here; the value's own reading handles the others.
                    if (text[at + 1] != '"') {
                        value += '\\';
                    }
                    ++at;
                }
                value += text[at++];
            }
            if (at >= text.size()) {
                throw ExpressionError("a quoted value without its closing quote");
            }
            ++at;
            if (at < text.size() && !IsBlank(text[at])) {
                throw ExpressionError("a quoted value must be followed by a blank");
            }
        } else {
            while (at < text.size() && !IsBlank(text[at])) {
                if (text[at] == '\\' && at + 1 < text.size()) {
                    value += text[at++];
                }
                value += text[at++];
            }
        }
        arguments.emplace_back(std::move(name), std::move(value));
    }
}

/// The speaker of "Kim: text" or "Kim.Happy: text"; the colon must be followed by a blank or end the line.
bool SplitSpeaker(std::string_view line, Item& item, std::string_view& text) {
    std::size_t length = NameLength(line);
    if (length == 0) {
        return false;
    }
    std::size_t at = length;
    std::size_t appearanceLength = 0;
    if (at < line.size() && line[at] == '.') {
        // An appearance may start with a digit, unlike the speaker, so this counts characters
        // rather than calling NameLength.
        while (at + 1 + appearanceLength < line.size() && IsNameChar(line[at + 1 + appearanceLength])) {
            ++appearanceLength;
        }
        if (appearanceLength == 0) {
            return false;
        }
        at += 1 + appearanceLength;
    }
    // So "Kim.Happy: Hi" gives Kim, Happy and "Hi", while "Kim:Hi" stays narration. The item is
    // written only after this last test, so a false result leaves it untouched.
    if (at >= line.size() || line[at] != ':' || (at + 1 < line.size() && !IsBlank(line[at + 1]))) {
        return false;
    }
    item.speaker = std::string(line.substr(0, length));
    if (appearanceLength > 0) {
        item.appearance = std::string(line.substr(length + 1, appearanceLength));
    }
    text = Trim(line.substr(at + 1));
    return true;
}

/// The length of the UTF-8 sequence that starts the text, or 0 when it starts with a byte that begins none.
std::size_t Utf8SequenceLength(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text[0]);
    std::size_t length = 0;
    unsigned char low = 0x80, high = 0xBF; // the range of the second byte
    if (lead < 0x80) {
        return 1;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        // The narrower second byte, here and for four-byte sequences, shuts out overlong forms,
        // surrogates and values above U+10FFFF; 0xED 0xA0, for one, gives 0.
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    if (text.size() < length) {
        return 0;
    }
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[i]);
        if (next < (i == 1 ? low : 0x80) || next > (i == 1 ? high : 0xBF)) {
            return 0;
        }
    }
    return length;
}

/// The line with every byte that is not part of UTF-8 text replaced by U+FFFD; none when it is UTF-8 already.
/// Saved positions hold the line's text, and a save must be text.
std::optional<std::string> Utf8Repaired(std::string_view line) {
    std::optional<std::string> repaired;
    for (std::size_t at = 0; at < line.size();) {
        const std::size_t length = Utf8SequenceLength(line.substr(at));
        if (length == 0 && !repaired) {
            repaired = std::string(line.substr(0, at));
        }
        if (repaired) {
            repaired->append(length == 0 ? std::string_view("\xEF\xBF\xBD") : line.substr(at, length));
        }
        // One byte is skipped at a time, so a sequence cut short after 0xE2 0x82 turns into two
        // replacement characters.
        at += length == 0 ? 1 : length;
    }
    return repaired;
}

/// Reads the script line by line, keeping the open "@if" blocks.
class Parser {
public:
    explicit Parser(std::string name) : _name(std::move(name)) {}

    void ReadLine(int number, std::string_view line) {
        const auto repaired = Utf8Repaired(line);
        if (repaired) {
            notes.push_back({_name, number, "the line is not UTF-8 text; its stray bytes show as U+FFFD"});
            // The view now points into repaired, which must therefore live until ReadStep is done.
            line = *repaired;
        }
        // A fault ends this line only. The line may already have left a half-filled item behind,
        // which never gets out, as Finish throws once any fault is recorded.
        try {
            ReadStep(number, line);
        } catch (const ExpressionError& error) {
            Fail(number, error.what());
        }
    }

    void Finish() {
        for (const Block& block : _blocks) {
            Fail(block.line, "this @if has no @endif");
        }
        if (!_faults.empty()) {
            throw ScriptError(std::move(_faults));
        }
    }

    std::vector<Item> items;
    std::unordered_map<std::string, std::size_t> labels;
    std::vector<std::string> labelOrder;
    std::vector<ScriptError::Fault> notes;

private:
    // An "@if" not yet closed. openBranch is the Branch step whose target is still unknown, and
    // jumpsToEnd holds the Jump steps that wait for the place of the @endif.
    struct Block {
        int line = 0;
        std::optional<std::size_t> openBranch;
        std::vector<std::size_t> jumpsToEnd;
        bool sawElse = false;
    };

    void Fail(int line, std::string cause) { _faults.push_back({_name, line, std::move(cause)}); }

    // The reference lasts only until the next Add, which may move the items.
    Item& Add(Item::Kind kind, int number, std::string_view line) {
        Item& item = items.emplace_back();
        item.kind = kind;
        item.line = number;
        item.source = std::string(line);
        item.label = _label;
        return item;
    }

    void ReadStep(int number, std::string_view line) {
        if (line.empty() || line.front() == ';') {
            return;
        }
        if (line.front() == '#') {
            ReadLabel(number, Trim(line.substr(1)));
            return;
        }
        if (line.front() == '@') {
            ReadCommand(number, line);
            return;
        }
        Item item;
        std::string_view text = line;
        // The result can be ignored: without a speaker, text still holds the whole line and item
        // stays empty.
        SplitSpeaker(line, item, text);
        Item& added = Add(Item::Kind::Print, number, line);
        added.speaker = std::move(item.speaker);
        added.appearance = std::move(item.appearance);
        added.text = TextTemplate::Parse(text);
    }

    void ReadLabel(int number, std::string_view label) {
        if (!IsIdentifier(label)) {
            Fail(number, fmt::format("\"{}\" is no label name: use letters, digits and '_'", label));
            return;
        }
        const auto [first, added] = _labelLines.emplace(std::string(label), number);
        if (!added) {
            Fail(number, fmt::format("the label \"{}\" is written twice, first on line {}", label, first->second));
            return;
        }
        // The label points at the step to be added next; for one at the end of the script that is
        // one past the last.
        labels.emplace(std::string(label), items.size());
        labelOrder.emplace_back(label);
        _label = std::string(label);
    }

    void ReadCommand(int number, std::string_view line) {
        std::string_view rest = line.substr(1);
        std::size_t length = NameLength(rest);
        if (length == 0) {
            throw ExpressionError("a command name must follow '@'");
        }
        std::string name(rest.substr(0, length));
        std::string_view arguments = Trim(rest.substr(length));
        if (length < rest.size() && !IsBlank(rest[length])) {
            throw ExpressionError(fmt::format("\"{}\" is no command name", Trim(rest)));
        }
        std::string key = name;
        // Only the first letter is folded: @Set and @set are the same, @SET is not.
        key[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(key[0])));
        if (key == "if" || key == "elseif" || key == "else" || key == "endif") {
            ReadBlock(number, line, key, arguments);
            return;
        }
        Item& item = Add(Item::Kind::Command, number, line);
        item.command = std::move(name);
        if (key == "set") {
            item.assignments = ParseAssignments(arguments);
            return;
        }
        for (auto& [argumentName, value] : SplitArguments(arguments)) {
            if (argumentName == "if") {
                item.condition = Expression::Parse(value);
                continue;
            }
            if (argumentName.empty() && item.FindArgument("")) {
                throw ExpressionError(fmt::format(
                    "only one value may go without a name; \"{}\" needs a name such as name:{}", value, value));
            }
            if (!argumentName.empty() && item.FindArgument(argumentName)) {
                throw ExpressionError(fmt::format("the parameter \"{}\" is given twice", argumentName));
            }
            item.arguments.push_back({std::move(argumentName), TextTemplate::Parse(value)});
        }
    }

    void ReadBlock(int number, std::string_view line, const std::string& key, std::string_view arguments) {
        if (key == "if") {
            // The block is opened before its condition is read. If that throws, the matching
            // @endif still finds its @if, and the mistake is told once.
            Block& block = _blocks.emplace_back();
            block.line = number;
            block.openBranch = AddBranch(number, line, arguments);
            return;
        }
        if (_blocks.empty()) {
            throw ExpressionError(fmt::format("@{} without an @if", key));
        }
        Block& block = _blocks.back();
        if (key == "endif") {
            CloseBranch(block);
            for (std::size_t jump : block.jumpsToEnd) {
                items[jump].target = items.size();
            }
            _blocks.pop_back();
            return;
        }
        if (block.sawElse) {
            throw ExpressionError(fmt::format("@{} after the @else of the @if on line {}", key, block.line));
        }
        // The Jump ends the branch above and must be added before CloseBranch, so that a failed
        // test lands behind it. For @if, a line, @else, a line, @endif the steps are Branch 0,
        // Print 1, Jump 2, Print 3: Branch gets target 3, and Jump gets 4 at the @endif.
        block.jumpsToEnd.push_back(items.size());
        Add(Item::Kind::Jump, number, line);
        CloseBranch(block);
        if (key == "elseif") {
            block.openBranch = AddBranch(number, line, arguments);
        } else {
            block.sawElse = true;
        }
    }

    std::size_t AddBranch(int number, std::string_view line, std::string_view condition) {
        if (condition.empty()) {
            throw ExpressionError("a condition must follow @if, such as @if score > 2");
        }
        Expression test = Expression::Parse(condition);
        Item& item = Add(Item::Kind::Branch, number, line);
        item.condition = std::move(test);
        return items.size() - 1;
    }

    void CloseBranch(Block& block) {
        // Empty after an @else or a faulty condition; then there is no test to point anywhere.
        if (block.openBranch) {
            items[*block.openBranch].target = items.size();
            block.openBranch.reset();
        }
    }

    std::string _name;
    std::string _label;
    std::unordered_map<std::string, int> _labelLines;
    std::vector<Block> _blocks;
    std::vector<ScriptError::Fault> _faults;
};

} // namespace

// An empty name finds the value given without one. The pointer is into arguments and ends with any
// change to them.
const Argument* Item::FindArgument(std::string_view name) const {
    for (const Argument& argument : arguments) {
        if (argument.name == name) {
            return &argument;
        }
    }
    return nullptr;
}

Script Script::Parse(std::string name, std::string_view text) {
    Parser parser(name);
    int number = 0;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        parser.ReadLine(++number, Trim(text.substr(start, end - start)));
        start = end + 1;
    }
    parser.Finish();
    Script script;
    script._name = std::move(name);
    script._items = std::move(parser.items);
    script._labels = std::move(parser.labels);
    script._labelOrder = std::move(parser.labelOrder);
    script._notes = std::move(parser.notes);
    return script;
}

void Script::SetFile(std::string file) {
    _file = std::move(file);
    for (auto& note : _notes) {
        note.file = _file;
    }
}

std::optional<std::size_t> Script::FindLabel(std::string_view label) const {
    auto found = _labels.find(std::string(label));
    if (found == _labels.end()) {
        return std::nullopt;
    }
    return found->second;
}

std::optional<JumpTarget> JumpTarget::Parse(std::string_view text) {
    text = Trim(text);
    if (text.empty()) {
        return std::nullopt;
    }
    // The last dot splits, so a script name may hold dots itself: "a.b.c" gives script "a.b" and
    // label "c"; ".c" leaves the script empty.
    std::size_t dot = text.rfind('.');
    if (dot != std::string_view::npos && IsIdentifier(text.substr(dot + 1))) {
        return JumpTarget{std::string(Trim(text.substr(0, dot))), std::string(text.substr(dot + 1))};
    }
    // A dot at the end promises a label that is not there, so "a." is no target; any other text is
    // a script name as a whole.
    if (dot == text.size() - 1) {
        return std::nullopt;
    }
    return JumpTarget{std::string(text), {}};
}

} // namespace script
