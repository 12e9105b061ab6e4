#pragma once

#include "base/LifetimeBound.h"
#include "platform/script/IEngineService.h"

#include <cstdint>
#include <memory>
#include <string>

namespace rules {
class IServer;
}
namespace script {
class Variables;
}

namespace story {

/// Changes, reads and compares the reputation of a character towards a main character for the story's scripts.
/// The engine makes it when it starts (priority 0) and commands reach it through the engine's services.
class PlayerReputationService final : public script::IEngineService, public base::LifetimeBound {
public:
    static constexpr int InitializationPriority = 0;

    base::Task<> InitializeServiceAsync(script::Engine& engine) override;

    /// Fails with the server's error.
    base::Task<> ChangeConfigReputation(std::string mainCharacterId, std::string characterId, std::int32_t valueChange);
    /// Writes the value into "G_RelationToPlayer" as decimal text; a pair never set reads as 0.
    void CheckCharacterReputation(const std::string& mainCharacterId, const std::string& characterId);
    /// Jumps the story to `root2Link` when the first character's value is below the second's, else to
    /// `root1Link`. Returns once the comparison has started; nobody learns its outcome.
    void CompareReputation(std::string mainCharacterId, std::string firstCharacterId, std::string secondCharacterId,
                           std::string root1Link, std::string root2Link);

private:
    base::Task<> Compare(std::string mainCharacterId, std::string firstCharacterId, std::string secondCharacterId,
                         std::string root1Link, std::string root2Link);

    std::shared_ptr<rules::IServer> _server;
    script::Engine* _engine = nullptr;
    script::Variables* _customVariableManager = nullptr;
};

} // namespace story
