/*
 * Runs the window tests with the story's QML types registered through the runner's hook.
 */
#include "WindowTestMain.h"
#include "story/StoryQmlTypes.h"

int main(int argc, char* argv[]) {
    return scene::testing::RunWindowTests(argc, argv, {.registerTypes = story::StoryQmlTypes::Register});
}
