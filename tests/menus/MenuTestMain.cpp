/*
 * Starts the window test runner and registers the menu and monetization types, so that QML sources
 * can name them.
 */
#include "WindowTestMain.h"
#include "menus/MenuTypes.h"
#include "monetization/MonetizationTypes.h"

int main(int argc, char* argv[]) {
    return scene::testing::RunWindowTests(argc, argv, {.registerTypes = [] {
                                              menus::MenuTypes::Register();
                                              monetization::MonetizationTypes::Register();
                                          }});
}
