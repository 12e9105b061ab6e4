#pragma once

// The proto3 JSON mapping of generated messages, through the schemas embedded in the generated sources.

#include <cstddef>
#include <string>
#include <string_view>

namespace protomodel::detail {

/// One schema file as compiled into the program, with the files it imports.
struct SchemaFile {
    std::string_view name;
    std::string_view descriptor; // the serialized file descriptor
    const SchemaFile* const* imports;
    std::size_t importCount;
};

/// Formats the binary encoding of the named message type as JSON.
std::string BinaryToJson(const SchemaFile& file, std::string_view typeName, std::string_view bytes);

/// Parses JSON of the named message type into its binary encoding; throws DecodeError on a bad text.
std::string JsonToBinary(const SchemaFile& file, std::string_view typeName, std::string_view json);

} // namespace protomodel::detail
