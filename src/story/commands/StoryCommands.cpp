/*
 * Binds the names that story scripts use to the command types and adds the reputation service that
 * some of those commands depend on. A new command needs both its include and a line in Register
 * before a script can call it.
 */
#include "story/commands/StoryCommands.h"

#include "platform/script/Engine.h"
#include "story/commands/ChangeCharacterPersonalityCommand.h"
#include "story/commands/ChangeReputationCommand.h"
#include "story/commands/ChangeSkinCommand.h"
#include "story/commands/CheckDecisionCommand.h"
#include "story/commands/GetCharacterPersonalityCommand.h"
#include "story/commands/GetReputationCommand.h"
#include "story/commands/GetUnopenedDecisionsCommand.h"
#include "story/commands/HideCharCommand.h"
#include "story/commands/KeyDecisionExecutionCommand.h"
#include "story/commands/MarkCompletedStoryCommand.h"
#include "story/commands/MarkEpisodeProgressCommand.h"
#include "story/commands/PersonalitiesComparisonCommand.h"
#include "story/commands/PlayerReputationService.h"
#include "story/commands/ReputationComparisonCommand.h"
#include "story/commands/SaveProfile.h"
#include "story/commands/ShowCharCommand.h"
#include "story/commands/ShowHintCommand.h"
#include "story/commands/ShowInGameNotificationCommand.h"

namespace story {

void StoryCommands::Register(script::Engine& engine) {
    script::CommandRegistry& commands = engine.Commands();
    // Scripts refer to a command by this string and not by its class, so a class can be renamed
    // freely while a changed string breaks the scripts that use it. The names follow no single
    // casing, as changePersonality beside ChangeReputation shows, so copy them exactly.
    commands.Register<ChangeCharacterPersonalityCommand>("changePersonality");
    commands.Register<ChangeReputationCommand>("ChangeReputation");
    commands.Register<ChangeSkinCommand>("ChangeSkin");
    commands.Register<CheckDecisionCommand>("checkDecision");
    commands.Register<GetCharacterPersonalityCommand>("getPersonality");
    commands.Register<GetReputationCommand>("GetReputation");
    commands.Register<GetUnopenedDecisionsCommand>("getUnopenedDecisions");
    commands.Register<HideCharCommand>("hideChar");
    commands.Register<KeyDecisionExecutionCommand>("keyDecision");
    commands.Register<MarkCompletedStoryCommand>("MarkCompletedStory");
    commands.Register<MarkEpisodeProgressCommand>("MarkEpisodeProgress");
    commands.Register<PersonalitiesComparisonCommand>("PersonalitiesComparison");
    commands.Register<ReputationComparisonCommand>("ReputationComparison");
    commands.Register<ShowCharCommand>("showChar");
    commands.Register<ShowHintCommand>("showHint");
    // The script name is not always the class name without its ending:
    // ShowInGameNotificationCommand answers to ShowNotification.
    commands.Register<ShowInGameNotificationCommand>("ShowNotification");
    commands.Register<SaveProfile>("SaveProfile");
    // GetReputationCommand and ReputationComparisonCommand fetch this service through
    // StoryCommand::Reputation, which throws when it is absent, so it is registered together with
    // them.
    engine.Services().Register<PlayerReputationService>(PlayerReputationService::InitializationPriority);
}

} // namespace story
