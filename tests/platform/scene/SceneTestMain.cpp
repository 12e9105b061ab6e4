/*
 * Hands the command line to the shared window test runner, adding no hooks.
 */
#include "WindowTestMain.h"

int main(int argc, char* argv[]) {
    return scene::testing::RunWindowTests(argc, argv);
}
