/*
 * Passes reputation changes and reads to the server and puts the results where scripts can use
 * them: a single value in one variable, a jump target in another. InitializeServiceAsync has to
 * run first, because the other methods use the pointers it stores without checking them. A
 * comparison runs detached from its caller and ends by running a generated jump script on the
 * engine.
 */
#include "story/commands/PlayerReputationService.h"

#include "core/SceneContextSingleton.h"
#include "platform/script/Engine.h"
#include "rules/server/IServer.h"

namespace story {

namespace {

constexpr const char* ReputationVariableKey = "G_RelationToPlayer";
// Compare's script text spells this name out again, so the two must change together.
// PersonalitiesComparisonCommand writes a variable of the same name for its own jump.
constexpr const char* PathLinkVariable = "PathLink";

} // namespace

// The engine and its variables are kept as plain pointers, so the engine has to outlive every use
// of this service; the server is held by shared ownership.
base::Task<> PlayerReputationService::InitializeServiceAsync(script::Engine& engine) {
    _server = core::SceneContextSingleton::Container().Resolve<rules::IServer>();
    _engine = &engine;
    _customVariableManager = &engine.GetVariables();
    co_return;
}

base::Task<> PlayerReputationService::ChangeConfigReputation(std::string mainCharacterId, std::string characterId,
                                                             std::int32_t valueChange) {
    co_await _server->ChangeConfigReputation(std::move(mainCharacterId), std::move(characterId), valueChange);
}

void PlayerReputationService::CheckCharacterReputation(const std::string& mainCharacterId,
                                                       const std::string& characterId) {
    // The result is taken without co_await, as this is no coroutine, so the variable is set when
    // the method returns.
    const std::int32_t value = _server->GetReputationValue(mainCharacterId, characterId).Result();
    _customVariableManager->Set(ReputationVariableKey, std::to_string(value));
}

// The strings come by value so that they can be moved into the coroutine, which may still be
// running after the caller's own arguments are gone.
void PlayerReputationService::CompareReputation(std::string mainCharacterId, std::string firstCharacterId,
                                                std::string secondCharacterId, std::string root1Link,
                                                std::string root2Link) {
    base::Forget(Compare(std::move(mainCharacterId), std::move(firstCharacterId), std::move(secondCharacterId),
                         std::move(root1Link), std::move(root2Link)));
}

base::Task<> PlayerReputationService::Compare(std::string mainCharacterId, std::string firstCharacterId,
                                              std::string secondCharacterId, std::string root1Link,
                                              std::string root2Link) {
    // The second value is requested only after the first has arrived.
    const std::int32_t value1 = co_await _server->GetReputationValue(mainCharacterId, firstCharacterId);
    const std::int32_t value2 = co_await _server->GetReputationValue(mainCharacterId, secondCharacterId);
    // Compared without subtracting, which could overflow for values far apart.
    _customVariableManager->Set(PathLinkVariable, value1 < value2 ? root2Link : root1Link);
    // Runs after PathLink is set, since the jump reads it. Values 2 and 7 lead to root2Link; equal
    // values lead to root1Link.
    co_await _engine->RunScript("Reputation Comparison generated script", "@goto {PathLink}");
}

} // namespace story
