/*
 * Turns one proto3 schema file into a header and a source file of C++ value types. Generate first
 * rejects schemas that cannot be expressed, then sorts the messages so that each type is complete
 * before another holds it, and only then builds and writes the two texts. Both texts use the same
 * sorted list and the same include prefix. The source also embeds the serialized schema with links
 * to the schemas it imports, which the JSON conversion needs at run time.
 */
#include "ModelGenerator.h"

#include "Code.h"
#include "MessageCode.h"

#include <algorithm>
#include <cstring>
#include <google/protobuf/descriptor.pb.h>
#include <google/protobuf/io/zero_copy_stream.h>
#include <memory>
#include <set>
#include <vector>

namespace generator {

namespace {

// Compared with the field name as the schema spells it, before any conversion to a member name.
const std::set<std::string> kReservedMembers = {"Encode", "Decode", "ToJson", "FromJson", "_unknownFields"};

// Everything after the key counts as the folder, commas included. "include_prefix=gen" gives
// "gen/", "include_prefix=gen/" stays "gen/", and a parameter that starts differently gives no
// prefix.
std::string IncludePrefix(const std::string& parameter) {
    const std::string key = "include_prefix=";
    if (parameter.rfind(key, 0) != 0) {
        return "";
    }
    std::string prefix = parameter.substr(key.size());
    return prefix.empty() || prefix.back() == '/' ? prefix : prefix + "/";
}

/// Answers why a file cannot be generated, or the empty text when it can.
std::string Check(const FileDescriptor* file) {
    if (file->syntax() != FileDescriptor::SYNTAX_PROTO3) {
        return "only proto3 schemas are supported";
    }
    if (file->service_count() > 0 || file->extension_count() > 0) {
        return "services and extensions are not supported";
    }
    for (int i = 0; i < file->message_type_count(); ++i) {
        const Descriptor* message = file->message_type(i);
        for (int n = 0; n < message->nested_type_count(); ++n) {
            // The compiler represents each map field by a synthesized nested entry type, so those
            // must pass while nested messages written in the schema are refused.
            if (!message->nested_type(n)->options().map_entry()) {
                return message->full_name() + ": nested messages are not supported";
            }
        }
        for (int f = 0; f < message->field_count(); ++f) {
            const FieldDescriptor* field = message->field(f);
            // A map field is judged by its value type, since the field itself is a repeated entry
            // message.
            std::string problem =
                field->is_map() ? Unsupported(field->message_type()->map_value()) : Unsupported(field);
            if (problem.empty() && kReservedMembers.count(field->name()) != 0) {
                problem = "the name is taken by the generated operations";
            }
            if (!problem.empty()) {
                return field->full_name() + ": " + problem;
            }
        }
    }
    return "";
}

/// A message type that a field holds, directly or as a map value.
const Descriptor* HeldMessage(const FieldDescriptor* field) {
    // The map's own message type is the synthesized entry, so the lookup moves on to the value;
    // map keys can never be messages.
    if (field->is_map()) {
        field = field->message_type()->map_value();
    }
    return field->type() == FieldDescriptor::TYPE_MESSAGE ? field->message_type() : nullptr;
}

/// The file's messages with each after the messages of the same file that it holds by value.
bool OrderMessages(const FileDescriptor* file, std::vector<const Descriptor*>& ordered, std::string* error) {
    // A depth-first walk: visiting holds the messages on the current path, done those already
    // placed in the list. If A holds B and B holds C, starting at A yields C, B, A.
    std::set<const Descriptor*> done, visiting;
    // The lambda takes itself as a parameter because it cannot refer to its own name while being
    // initialised.
    auto visit = [&](auto& self, const Descriptor* message) -> bool {
        if (done.count(message) != 0) {
            return true;
        }
        // Meeting a message that is still on the path means a cycle. Repeated fields and map
        // values count as well, so a tree node with a repeated field of its own type is refused.
        if (!visiting.insert(message).second) {
            *error = message->full_name() + ": messages that hold themselves are not supported";
            return false;
        }
        for (int f = 0; f < message->field_count(); ++f) {
            const Descriptor* held = HeldMessage(message->field(f));
            // Messages from other files are skipped, because the generated header includes the
            // headers of its imports and those types are complete by then.
            if (held != nullptr && held->file() == file && !self(self, held)) {
                return false;
            }
        }
        visiting.erase(message);
        done.insert(message);
        ordered.push_back(message);
        return true;
    };
    for (int i = 0; i < file->message_type_count(); ++i) {
        if (!visit(visit, file->message_type(i))) {
            return false;
        }
    }
    return true;
}

// The stream lends buffers of its own choosing, so the text is copied piece by piece. With
// 8192-byte buffers, a text of 10000 bytes takes one full buffer and 1808 bytes of the second.
void Emit(google::protobuf::compiler::GeneratorContext* context, const std::string& name, const std::string& text) {
    std::unique_ptr<google::protobuf::io::ZeroCopyOutputStream> stream(context->Open(name));
    void* buffer;
    int size;
    std::size_t written = 0;
    while (written < text.size() && stream->Next(&buffer, &size)) {
        std::size_t chunk = std::min(static_cast<std::size_t>(size), text.size() - written);
        std::memcpy(buffer, text.data() + written, chunk);
        written += chunk;
        if (chunk < static_cast<std::size_t>(size)) {
            // Hands back the unused tail of the last buffer, which would otherwise end up in the
            // output as stray bytes.
            stream->BackUp(size - static_cast<int>(chunk));
        }
    }
}

void DeclareEnum(Code& code, const EnumDescriptor* enumType) {
    Comment(code, enumType);
    code.Open("enum class " + enumType->name() + " : std::int32_t {");
    for (int v = 0; v < enumType->value_count(); ++v) {
        const auto* value = enumType->value(v);
        code.Line(Identifier(value->name()) + " = " + std::to_string(value->number()) + ",");
    }
    code.Close("};");
    code.Line();
}

std::string Header(const FileDescriptor* file, const std::vector<const Descriptor*>& messages,
                   const std::string& prefix) {
    Code code;
    code.Line("// Generated from " + file->name() + " by the model generator; change the schema, not this file.");
    code.Line("#pragma once");
    code.Line();
    for (const char* system : {"cstddef", "cstdint", "functional", "optional", "string", "string_view", "vector"}) {
        code.Line(std::string("#include <") + system + ">");
    }
    code.Line();
    code.Line("#include \"model/runtime/Codec.h\"");
    code.Line("#include \"model/runtime/Map.h\"");
    for (int i = 0; i < file->dependency_count(); ++i) {
        code.Line("#include \"" + prefix + Stem(file->dependency(i)) + ".pm.h\"");
    }
    code.Line();
    code.Line("namespace " + Namespace(file) + " {");
    code.Line();
    // Enums come before the messages, whose members may use them.
    for (int i = 0; i < file->enum_type_count(); ++i) {
        DeclareEnum(code, file->enum_type(i));
    }
    // Relies on the sorted list: a member held by value needs its type to be complete.
    for (const Descriptor* message : messages) {
        MessageCode(message).Declare(code);
        code.Line();
    }
    code.Line("} // namespace " + Namespace(file));
    if (messages.empty()) {
        return code.Text();
    }
    code.Line();
    // The codec and hash specialisations must sit in the namespaces of their primary templates, so
    // the schema's namespace is closed first. A file without messages has already returned above.
    code.Line("namespace protomodel::detail {");
    code.Line();
    for (const Descriptor* message : messages) {
        MessageCode(message).DeclareCodec(code);
        code.Line();
    }
    code.Line("} // namespace protomodel::detail");
    code.Line();
    code.Line("namespace std {");
    code.Line();
    for (const Descriptor* message : messages) {
        std::string type = QualifiedName(message);
        code.Line("template <>");
        code.Open("struct hash<" + type + "> {");
        code.Line("std::size_t operator()(const " + type + "& message) const noexcept;");
        code.Close("};");
        code.Line();
    }
    code.Line("} // namespace std");
    return code.Text();
}

/// The serialized descriptor of the file as a string literal, in lines of moderate length.
void DescriptorLiteral(Code& code, const FileDescriptor* file) {
    google::protobuf::FileDescriptorProto proto;
    file->CopyTo(&proto);
    std::string bytes = proto.SerializeAsString();
    std::string line;
    // Reading the bytes as unsigned keeps the octal arithmetic right for values above 127: 0xC3
    // becomes \303.
    for (unsigned char c : bytes) {
        // Question marks are escaped as well, so that no trigraph can form in the literal.
        bool plain = c >= 0x20 && c < 0x7f && c != '"' && c != '\\' && c != '?';
        if (plain) {
            line += static_cast<char>(c);
        } else {
            // Always three octal digits, the most an escape can take, so a digit that follows is
            // not absorbed: a zero byte before "7" is written \0007.
            char escaped[5] = {'\\', static_cast<char>('0' + (c >> 6)), static_cast<char>('0' + ((c >> 3) & 7)),
                               static_cast<char>('0' + (c & 7)), 0};
            line += escaped;
        }
        // Checked only after a whole character or escape is added, so an escape is never split
        // between two lines. Adjacent literals are joined by the C++ compiler.
        if (line.size() >= 100) {
            code.Line("\"" + line + "\"");
            line.clear();
        }
    }
    // The last piece also ends the declaration; it may be an empty literal, which adds nothing.
    code.Line("\"" + line + "\";");
}

void DefineSchema(Code& code, const FileDescriptor* file) {
    std::string symbol = SchemaSymbol(file);
    code.Open("namespace protomodel::detail::schemas {");
    code.Line();
    for (int i = 0; i < file->dependency_count(); ++i) {
        code.Line("extern const SchemaFile " + SchemaSymbol(file->dependency(i)) + ";");
    }
    // A const object at namespace scope has internal linkage by default. This earlier extern
    // declaration lets the sources of importing schemas refer to the symbol.
    code.Line("extern const SchemaFile " + symbol + ";");
    code.Line();
    code.Open("namespace {");
    code.Open("constexpr char kDescriptor[] =");
    DescriptorLiteral(code, file);
    // Undoes the indentation of the literal, which has no closing brace of its own.
    code.Dedent();
    // An array without elements is not valid C++, so a file without imports gets a null pointer
    // and a count of zero.
    std::string imports = "nullptr";
    if (file->dependency_count() > 0) {
        code.Open("const SchemaFile* const kImports[] = {");
        for (int i = 0; i < file->dependency_count(); ++i) {
            code.Line("&" + SchemaSymbol(file->dependency(i)) + ",");
        }
        code.Close("};");
        imports = "kImports";
    }
    code.Close("} // namespace");
    code.Line();
    // The length is passed explicitly, less the terminating null, because a serialized descriptor
    // can contain zero bytes that would cut a plain C string short.
    code.Line("const SchemaFile " + symbol + "{\"" + file->name() +
              "\", std::string_view(kDescriptor, sizeof(kDescriptor) - 1), " + imports + ", " +
              std::to_string(file->dependency_count()) + "};");
    code.Line();
    code.Close("} // namespace protomodel::detail::schemas");
}

std::string Source(const FileDescriptor* file, const std::vector<const Descriptor*>& messages,
                   const std::string& prefix) {
    Code code;
    code.Line("// Generated from " + file->name() + " by the model generator; change the schema, not this file.");
    code.Line("#include \"" + prefix + Stem(file) + ".pm.h\"");
    code.Line();
    code.Line("#include <bit>");
    code.Line("#include <utility>");
    code.Line();
    code.Line("#include \"model/runtime/Json.h\"");
    code.Line("#include \"model/runtime/Values.h\"");
    code.Line("#include \"model/runtime/Wire.h\"");
    code.Line();
    code.Line("namespace pmd = ::protomodel::detail;");
    code.Line();
    DefineSchema(code, file);
    for (const Descriptor* message : messages) {
        code.Line();
        MessageCode(message).Define(code);
    }
    return code.Text();
}

} // namespace

bool ModelGenerator::Generate(const FileDescriptor* file, const std::string& parameter,
                              google::protobuf::compiler::GeneratorContext* context, std::string* error) const {
    std::string problem = Check(file);
    if (!problem.empty()) {
        *error = file->name() + ": " + problem;
        return false;
    }
    std::vector<const Descriptor*> messages;
    // Fills the error text itself when it fails. Nothing has been written at this point, so a
    // refused schema leaves no output.
    if (!OrderMessages(file, messages, error)) {
        return false;
    }
    std::string prefix = IncludePrefix(parameter);
    // The source includes the header under this same stem and suffix, so the names must change
    // together.
    Emit(context, Stem(file) + ".pm.h", Header(file, messages, prefix));
    Emit(context, Stem(file) + ".pm.cpp", Source(file, messages, prefix));
    return true;
}

} // namespace generator
