#pragma once

#include <google/protobuf/compiler/code_generator.h>
#include <string>

namespace generator {

/// Generates a plain value type with its wire codec, equality, hash and JSON form for every message of a schema
/// file, as `<stem>.pm.h` and `<stem>.pm.cpp`. The parameter `include_prefix=DIR` names the folder, as written
/// in an include, that holds the generated files.
class ModelGenerator final : public google::protobuf::compiler::CodeGenerator {
public:
    bool Generate(const google::protobuf::FileDescriptor* file, const std::string& parameter,
                  google::protobuf::compiler::GeneratorContext* context, std::string* error) const override;
};

} // namespace generator
