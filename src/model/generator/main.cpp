/*
 * Runs the model generator as a plugin of the protobuf compiler.
 */
#include "ModelGenerator.h"

#include <google/protobuf/compiler/plugin.h>

int main(int argc, char* argv[]) {
    generator::ModelGenerator modelGenerator;
    return google::protobuf::compiler::PluginMain(argc, argv, &modelGenerator);
}
