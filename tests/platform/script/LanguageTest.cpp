/*
 * Checks the language in two stages: expressions and script text read directly through their
 * parsers, then whole scripts loaded through an engine's library. Good input is compared by value
 * or by the items it gives, faulty input by the message, the line number and the exception type.
 * The flow checks run on a script that has already parsed, since a loop is no fault of a single
 * line. Checks of commands and their parameters need an engine, because it knows which commands
 * exist.
 */
#include "ScriptTest.h"
#include "platform/script/Expression.h"
#include "platform/script/IScriptSource.h"
#include "platform/script/Script.h"
#include "platform/script/ScriptError.h"
#include "platform/script/ScriptLibrary.h"

namespace script::testing {
namespace {

// Parses and evaluates in one go, so an exception may come from either half. A name that is not in
// the map gives an empty Value instead of failing, which the cases with "missing" rely on. The
// map's std::less<> lets find take the string_view without building a std::string first.
Value Evaluate(std::string_view text, const std::map<std::string, Value, std::less<>>& variables = {}) {
    return Expression::Parse(text).Evaluate([&](std::string_view name) {
        auto found = variables.find(name);
        return found == variables.end() ? Value() : found->second;
    });
}

// A value's type follows from its use. The text "44.5" counts as a number in "offset + 1" and
// gives 45.5, while "Kim" is no number, so + joins it to the score as "Kim 4". An unset variable
// is 0 in a sum and equals the empty text. Division keeps its fraction, 7 / 2 being 3.5, yet 8 / 2
// must still equal the whole number 4.
TEST(ExpressionTest, Evaluates) {
    const std::map<std::string, Value, std::less<>> variables = {
        {"score", Value(4)}, {"name", Value("Kim")}, {"offset", Value("44.5")}, {"open", Value(true)}};
    const std::vector<std::pair<std::string, Value>> cases = {
        {"1 + 2 * 3", Value(7)},
        {"(1 + 2) * 3", Value(9)},
        {"7 / 2", Value(3.5)},
        {"8 / 2", Value(4)},
        {"7 % 3", Value(1)},
        {"-score + 1", Value(-3)},
        {"score >= 4 and not (name == \"Lee\")", Value(true)},
        {"score > 4 or open", Value(true)},
        {"name + \" \" + score", Value("Kim 4")},
        {"offset + 1", Value(45.5)},
        {"offset > 10", Value(true)},
        {"missing + 1", Value(1)},
        {"missing == \"\"", Value(true)},
        {"!open", Value(false)},
        {"\"a;b\"", Value("a;b")},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(Evaluate(text, variables), expected) << text;
    }
}

// Refusals come at two moments: text that is no expression must already fail in Parse, while an
// expression that is well formed but has no result fails only when it is evaluated.
TEST(ExpressionTest, RefusesWhatHasNoResult) {
    // A parser that calls itself for each bracket or minus sign would run out of call stack at
    // this depth, which ends the process instead of throwing. Both strings are named variables
    // because the list below holds only views of them.
    const std::string deep = std::string(100'000, '(') + "1" + std::string(100'000, ')');
    const std::string negated = std::string(100'000, '-') + "1";
    for (std::string_view text :
         {std::string_view("1 +"), std::string_view("(1"), std::string_view("1 2"), std::string_view("\"open"),
          std::string_view("score $ 2"), std::string_view(""), std::string_view(deep), std::string_view(negated)}) {
        // The nested text is 200,001 characters long, so a failure message quotes just its start.
        EXPECT_THROW(Expression::Parse(text), ExpressionError) << text.substr(0, 20);
    }
    const std::map<std::string, Value, std::less<>> variables = {{"name", Value("Kim")}};
    // 9223372036854775807 is the largest signed 64-bit integer, so adding 1 overflows. Its
    // negative less 2 lands one below the smallest, -9223372036854775808. Both must be errors and
    // must not wrap round. "Kim" is no number, so it can be neither multiplied nor subtracted
    // from.
    for (std::string_view text :
         {"1 / 0", "5 % 0", "9223372036854775807 + 1", "-9223372036854775807 - 2", "name * 2", "name - 1"}) {
        EXPECT_THROW(Evaluate(text, variables), ExpressionError) << text;
    }
}

TEST(ScriptParseTest, AFaultNamesTheScriptTheLineAndTheCause) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"Fine.\nHello {name", "script \"S\", line 2: a '{' without its '}'"},
        {"@set = 3", "script \"S\", line 1: expected a variable name"},
        {"@if\n@endif", "script \"S\", line 1: a condition must follow @if"},
        {"@else", "script \"S\", line 1: @else without an @if"},
        {"\n\n@if x > 1\nText.", "script \"S\", line 3: this @if has no @endif"},
        {"# a\nText.\n# a", "script \"S\", line 3: the label \"a\" is written twice, first on line 1"},
        {"# two words", "script \"S\", line 1: \"two words\" is no label name"},
        {"@goto .a .b", "script \"S\", line 1: only one value may go without a name"},
        {"@char Kim pos:1 pos:2", "script \"S\", line 1: the parameter \"pos\" is given twice"},
        {"@choice \"open", "script \"S\", line 1: a quoted value without its closing quote"},
    };
    for (const auto& [text, message] : cases) {
        try {
            Script::Parse("S", text);
            ADD_FAILURE() << "no fault in " << text;
        } catch (const ScriptError& error) {
            // Compares only as much of the message as the case gives, so anything that what() adds
            // after it does not matter.
            EXPECT_EQ(std::string(error.what()).substr(0, message.size()), message) << text;
        }
    }
}

// The bytes c3 a9 are a valid é and stay as they are. A lone e9 becomes one U+FFFD, and ed a0 80,
// which encodes a surrogate and is therefore not valid UTF-8, becomes three, one for each byte.
// However many bytes are stray, the line gets a single note, and the script still parses.
TEST(ScriptParseTest, ALineThatIsNotUtf8IsNotedAndReadsWithReplacementCharacters) {
    const Script script = Script::Parse("S", "Fine, caf\xc3\xa9.\nBroken caf\xe9 and \xed\xa0\x80.\n");
    ASSERT_EQ(script.Notes().size(), 1u);
    EXPECT_EQ(ScriptError::Describe(script.Notes()[0]),
              "script \"S\", line 2: the line is not UTF-8 text; its stray bytes show as U+FFFD");
    EXPECT_EQ(script.Items()[0].source, "Fine, caf\xc3\xa9.");
    EXPECT_EQ(script.Items()[1].source, "Broken caf\xef\xbf\xbd and \xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd.");
}

// What the lines alone cannot show: nothing to play, or a loop that surely never waits. A loop that a condition or
// a line can end is the author's to write.
TEST(ScriptParseTest, AnEmptyScriptOrAnEndlessLoopIsAFaultOfItsFlow) {
    // Parse has to accept the text first; a ScriptError from it would leave this helper and fail
    // the test.
    const auto faults = [](const std::string& text) {
        std::vector<std::string> described;
        for (const auto& fault : ScriptLibrary::FlowFaults(Script::Parse("S", text))) {
            described.push_back(ScriptError::Describe(fault));
        }
        return described;
    };
    using Lines = std::vector<std::string>;
    // Comments and labels are no steps, so this text has none although it has two lines.
    EXPECT_EQ(faults("; only a comment\n# start\n"), (Lines{"script \"S\", line 1: the script has no step to play"}));
    EXPECT_EQ(faults("Hello.\n# spin\n@set n = n + 1\n@goto .spin\nNever.\n"),
              (Lines{"script \"S\", line 4: this jump goes round a loop from line 3 for ever, without a line, an "
                     "answer or anything else to wait for"}));
    EXPECT_EQ(faults("# a\n@goto .b\n# b\n@goto .a\n").size(), 1u) << "one loop, told once";
    EXPECT_EQ(faults("@goto S\n").size(), 1u) << "a jump to the script's own start";
    // Each of these has a way out or a wait: a condition on the jump or around it, a spoken line,
    // a choice, a jump into another script, or a target that is known only once its variable has a
    // value.
    for (const char* bounded :
         {"# spin\n@set n = n + 1\n@goto .spin if:n<3\n", "# spin\n@if n < 3\n@set n = n + 1\n@goto .spin\n@endif\n",
          "# spin\nKim: Again?\n@goto .spin\n", "# spin\n@choice \"Again\" goto:.spin\n", "# spin\n@goto Other.spin\n",
          "# spin\n@goto .{where}\n"}) {
        EXPECT_TRUE(faults(bounded).empty()) << bounded;
    }
}

// An author reads a script's faults against its file, which the story's source knows.
TEST(ScriptParseTest, AScriptsFaultsAndNotesNameItsFile) {
    // Answers every name: "Broken" gets an unknown command on its second line, any other name a
    // line with a stray byte. The two loads below thus show a fault and a note from the same
    // source.
    class FileSource final : public IScriptSource {
    public:
        std::optional<std::string> Find(std::string_view name, std::string_view) override {
            return name == "Broken" ? "Fine.\n@dance\n" : "Caf\xe9.\n";
        }
        std::string FileOf(std::string_view name, std::string_view) override {
            return "stories/" + std::string(name) + ".txt";
        }
    } source;
    // The engine's own check of each line's command, as the engine gives the library.
    script::testing::TranscriptStage stage;
    // The options hold plain pointers to the stage and the source. Both are declared before the
    // engine, so they are destroyed after it.
    EngineOptions options;
    options.stage = &stage;
    options.scripts = &source;
    Engine engine(options);
    ScriptLibrary& library = engine.Scripts();
    try {
        library.Load("Broken");
        ADD_FAILURE() << "a faulty script loaded";
    } catch (const ScriptError& error) {
        EXPECT_EQ(std::string(error.what()),
                  "script \"Broken\" (stories/Broken.txt), line 2: there is no command @dance");
    }
    const auto noted = library.Load("Noted");
    // A note does not stop a load, unlike a fault: the script comes back usable and carries the
    // note with it.
    ASSERT_EQ(noted->Notes().size(), 1u);
    EXPECT_EQ(noted->File(), "stories/Noted.txt");
    EXPECT_EQ(
        ScriptError::Describe(noted->Notes()[0]),
        "script \"Noted\" (stories/Noted.txt), line 1: the line is not UTF-8 text; its stray bytes show as U+FFFD");
}

TEST(ScriptParseTest, ReportsEveryFaultyLineAtOnce) {
    try {
        Script::Parse("S", "{\nGood.\n@if\n}");
        ADD_FAILURE();
    } catch (const ScriptError& error) {
        ASSERT_EQ(error.Faults().size(), 4u) << error.what(); // three lines, and the @if never closed
        EXPECT_EQ(error.Faults()[0].line, 1);
        EXPECT_EQ(error.Faults()[1].line, 3);
        EXPECT_EQ(error.Faults()[2].line, 4);
    }
}

// An unescaped colon after the first word makes that word a speaker, even in "Ratio: 3:1", and
// "\:" prevents it. Quotes in a spoken line belong to its text, whereas a parameter loses its
// outer quotes and keeps the escaped ones inside.
TEST(ScriptParseTest, ReadsSpeakersCommandsAndEscapes) {
    Script script = Script::Parse("S", R"(Kim.Sad: "Fine," she says.
Note\: no speaker here.
Ratio: 3:1
@char Kim.Happy pos:30,0 wait:false
@choice "A \"quoted\" answer" goto:Other.start
)");
    const auto& items = script.Items();
    ASSERT_EQ(items.size(), 5u);
    EXPECT_EQ(items[0].speaker, "Kim");
    EXPECT_EQ(items[0].appearance, "Sad");
    EXPECT_EQ(items[0].text.LiteralText(), "\"Fine,\" she says.");
    EXPECT_EQ(items[1].speaker, "");
    EXPECT_EQ(items[1].text.LiteralText(), "Note: no speaker here.");
    EXPECT_EQ(items[2].speaker, "Ratio");
    EXPECT_EQ(items[3].command, "char");
    // The value without a name counts as an argument too: Kim.Happy, pos and wait make three.
    ASSERT_EQ(items[3].arguments.size(), 3u);
    EXPECT_EQ(items[3].arguments[0].value.LiteralText(), "Kim.Happy");
    EXPECT_EQ(items[3].FindArgument("pos")->value.LiteralText(), "30,0");
    EXPECT_EQ(items[4].arguments[0].value.LiteralText(), "A \"quoted\" answer");
}

// A label line makes no item of its own; it marks the items that follow until the next label.
// Steps before the first label carry an empty one.
TEST(ScriptParseTest, EveryStepKnowsTheLabelItStandsUnder) {
    Script script = Script::Parse("S", "Before.\n# a\nIn a.\n@set x = 1\n# b\nIn b.");
    std::vector<std::string> labels;
    for (const Item& item : script.Items()) {
        labels.push_back(item.label);
    }
    EXPECT_EQ(labels, (std::vector<std::string>{"", "a", "a", "b"}));
    // The index counts items from 0 and not lines: "In b." is the fourth item, so its label gives
    // 3.
    EXPECT_EQ(script.FindLabel("b"), 3u);
}

// The dot parts script from label. An empty script part means the script that holds the jump, and
// an empty label the start of the named script. Script names may contain spaces.
TEST(ScriptParseTest, JumpTargets) {
    const std::vector<std::tuple<std::string, std::string, std::string>> cases = {
        {".endscene", "", "endscene"},
        {"Episode2", "Episode2", ""},
        {"Episode2.start", "Episode2", "start"},
        {"My script.start", "My script", "start"},
    };
    for (const auto& [text, script, label] : cases) {
        auto target = JumpTarget::Parse(text);
        ASSERT_TRUE(target) << text;
        EXPECT_EQ(target->script, script) << text;
        EXPECT_EQ(target->label, label) << text;
    }
    // A text that names nothing, or ends in a dot with no label behind it, gives no target at all.
    EXPECT_FALSE(JumpTarget::Parse(""));
    EXPECT_FALSE(JumpTarget::Parse("Script."));
}

class ScriptLoadTest : public ScriptTest {};

TEST_F(ScriptLoadTest, UnknownCommandsParametersAndValuesFailTheLoad) {
    AddScript("S", "@nosuch\n@char Kim colour:red\n@wait 1 extra:2\n@camera zoom:big\n@bgm Theme loop:{x}");
    try {
        GetEngine().Scripts().Load("S");
        ADD_FAILURE();
    } catch (const ScriptError& error) {
        EXPECT_EQ(std::string(error.what()), "script \"S\", line 1: there is no command @nosuch\n"
                                             "script \"S\", line 2: @char has no parameter \"colour\"\n"
                                             "script \"S\", line 3: @wait has no parameter \"extra\"\n"
                                             "script \"S\", line 4: zoom of @camera: \"big\" is no number");
    }
    EXPECT_THROW(GetEngine().Scripts().Load("Missing"), std::runtime_error);
}

} // namespace
} // namespace script::testing
