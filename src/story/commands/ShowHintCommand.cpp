/*
 * Shows a hint that the profile does not list as viewed, then reports it to the server as shown.
 * Both early exits come before anything is displayed or reported.
 */
#include "story/commands/ShowHintCommand.h"

#include "base/Log.h"
#include "core/SceneContextSingleton.h"
#include "platform/script/Engine.h"
#include "rules/catalogue/ITermTranslator.h"
#include "rules/server/IServer.h"

#include <algorithm>

namespace story {

base::Task<> ShowHintCommand::Execute(base::CancellationToken) {
    auto server = Server();
    const auto& viewed = server->Profile()->viewedHints;
    if (std::find(viewed.begin(), viewed.end(), id.Value()) != viewed.end()) {
        co_return;
    }
    const auto* hint = server->Config()->hints.TryGet(id.Value());
    if (hint == nullptr) {
        base::log::Info("Hint with this id not found");
        co_return;
    }
    auto terms = core::SceneContextSingleton::Container().Resolve<rules::ITermTranslator>();
    // A hint text without a translation is shown as the config has it.
    Variables().Set("HintText", terms->Translate(hint->hintText).value_or(hint->hintText));
    co_await RunGeneratedScript("showHintCommand generated script", ScriptText);
    // Reported only once the script has finished, and not awaited, so the story does not wait for
    // the server.
    base::Forget(server->MarkHintAsShown(id.Value()));
}

} // namespace story
