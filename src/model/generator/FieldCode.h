#pragma once

#include <cstdint>
#include <google/protobuf/descriptor.h>
#include <string>

namespace generator {

using google::protobuf::Descriptor;
using google::protobuf::EnumDescriptor;
using google::protobuf::FieldDescriptor;
using google::protobuf::FileDescriptor;

/// The C++ spelling of a schema name: a C++ keyword gets a trailing underscore.
std::string Identifier(const std::string& name);

/// The namespace of a file's package, as `protomodel::story`.
std::string Namespace(const FileDescriptor* file);

/// The fully qualified C++ name of a message or enum, as `::protomodel::item::ItemListConfig::ItemListType`.
std::string QualifiedName(const Descriptor* message);
std::string QualifiedName(const EnumDescriptor* enumType);

/// The path of a schema file without its extension, as `player/profile`.
std::string Stem(const FileDescriptor* file);

/// The name of the object that describes a schema file in the generated program.
std::string SchemaSymbol(const FileDescriptor* file);

/// Answers why a field cannot be generated, or the empty text when it can.
std::string Unsupported(const FieldDescriptor* field);

/// The snippets of C++ that hold, measure, write and read one value of a singular field, a list element or a map
/// key or value.
class ValueCode {
public:
    explicit ValueCode(const FieldDescriptor* field) : _field(field) {}

    std::string Type() const;
    int WireType() const;
    bool IsMessage() const { return _field->type() == FieldDescriptor::TYPE_MESSAGE; }
    /// The encoded tag of the field, as written before each value.
    std::uint32_t Tag() const;
    std::size_t TagSize() const;

    /// A member declaration with its default.
    std::string Declaration(const std::string& name) const;
    /// A condition that holds when the value differs from its default (scalars and texts only).
    std::string NotDefault(const std::string& value) const;
    /// An expression of the encoded size of the value without its tag (scalars and texts only).
    std::string PayloadSize(const std::string& value) const;
    /// A statement that writes the value without its tag at `p` (scalars and texts only).
    std::string Write(const std::string& value) const;
    /// A statement that reads the value into `target` from `reader` (scalars and texts only).
    std::string Read(const std::string& target) const;

private:
    const FieldDescriptor* _field;
};

} // namespace generator
