// Scripts: a story script read and checked against the engine's commands, as the script library does.

#include "FuzzTarget.h"
#include "StoryFixture.h"
#include "platform/script/ScriptError.h"

#include <algorithm>
#include <string>

namespace {

fuzz::StoryFixture* g_story = nullptr;

// Checks what a built script promises whoever plays it: each step's jump and line number, and each
// label, must point at something that exists.
void CheckSteps(const script::Script& script, std::string_view text) {
    const std::size_t end = script.Items().size();
    // A text without a newline still has one line, and the empty line after a final newline counts
    // too: "a\nb\n" gives 3.
    const auto lines = static_cast<int>(std::count(text.begin(), text.end(), '\n')) + 1;
    for (const auto& item : script.Items()) {
        const bool jumps = item.kind == script::Item::Kind::Branch || item.kind == script::Item::Kind::Jump;
        // A target equal to the item count is allowed and means the end of the script, so with 3
        // items 0 to 3 pass and 4 faults.
        if (jumps && item.target > end) {
            fuzz::Fault("a step jumps past the end of its script");
        }
        if (item.line < 1 || item.line > lines) {
            fuzz::Fault("a step names a line the text does not have");
        }
    }
    for (const auto& label : script.Labels()) {
        const auto at = script.FindLabel(label);
        if (!at || *at > end) {
            fuzz::Fault("a label leads nowhere");
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    g_story = new fuzz::StoryFixture();
    // Starts the engine before the first input. No input restarts it, so all of them build on this
    // one.
    g_story->GetEngine();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto text = fuzz::Text(data, size);
    std::shared_ptr<const script::Script> script;
    try {
        script = g_story->GetEngine().Scripts().Build("Fuzz", text);
    } catch (const script::ScriptError&) {
        // A script refused with ScriptError is a normal outcome. Other exceptions are not caught
        // here and end the run.
        return 0;
    }
    CheckSteps(*script, text);
    return 0;
}
