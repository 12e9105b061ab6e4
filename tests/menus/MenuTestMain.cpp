#include "WindowTestMain.h"
#include "menus/MenuTypes.h"

int main(int argc, char* argv[]) {
    return scene::testing::RunWindowTests(argc, argv, {.registerTypes = menus::MenuTypes::Register});
}
