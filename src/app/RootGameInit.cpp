/*
 * Builds the state Root, gives it its transitions and starts the shared machine. The factory
 * member must be declared before _rootState, whose initializer calls it.
 */
#include "app/RootGameInit.h"

namespace app {

RootGameInit::RootGameInit(std::shared_ptr<core::GameStateMachine> stateMachine,
                           base::Factory<RootState> rootStateFactory)
    : _stateMachine(std::move(stateMachine)), _rootStateFactory(rootStateFactory),
      _rootState(_rootStateFactory.Create()) {
    using core::StateID;
    using core::StateTrigger;
    // Has to be complete before Activate, because the activation itself fires ToChooseStoryState
    // or ToRootMenu.
    _rootState->MakeDefaultConfig(*_stateMachine, StateID::Root)
        .Permit(StateTrigger::ToRootMenu, StateID::RootMenu)
        .Permit(StateTrigger::ToRootStory, StateID::RootStory)
        .Permit(StateTrigger::ToNovelDescription, StateID::NovelDescription)
        .Permit(StateTrigger::ToSettings, StateID::Settings)
        .Permit(StateTrigger::ToChooseStoryState, StateID::ChooseStory);
    base::Forget(_stateMachine->Activate());
}

} // namespace app
