/*
 * Translates protobuf descriptors into fragments of C++ source text: names, types, and the
 * expressions and statements that handle one value. The switches of ValueCode depend on each
 * other: WireType feeds Tag, TagSize measures Tag, and PayloadSize has to announce exactly the
 * bytes that the statement from Write puts out. The fragments use the names `p`, `reader` and
 * `pmd`, which the generated code around them must provide. Unsupported names the field types that
 * the switches do not cover, since their default branches would take such a type for a text or a
 * plain number.
 */
#include "FieldCode.h"

#include <set>

namespace generator {

namespace {

const std::set<std::string>& Keywords() {
    // Built once, on the first call, and kept until the program ends, so the returned reference
    // stays valid.
    static const std::set<std::string> keywords = {
        "alignas",     "alignof",   "and",        "and_eq",    "asm",      "auto",         "bitand",
        "bitor",       "bool",      "break",      "case",      "catch",    "char",         "char8_t",
        "char16_t",    "char32_t",  "class",      "compl",     "concept",  "const",        "consteval",
        "constexpr",   "constinit", "const_cast", "continue",  "co_await", "co_return",    "co_yield",
        "decltype",    "default",   "delete",     "do",        "double",   "dynamic_cast", "else",
        "enum",        "explicit",  "export",     "extern",    "false",    "float",        "for",
        "friend",      "goto",      "if",         "inline",    "int",      "long",         "mutable",
        "namespace",   "new",       "noexcept",   "not",       "not_eq",   "nullptr",      "operator",
        "or",          "or_eq",     "private",    "protected", "public",   "register",     "reinterpret_cast",
        "requires",    "return",    "short",      "signed",    "sizeof",   "static",       "static_assert",
        "static_cast", "struct",    "switch",     "template",  "this",     "thread_local", "throw",
        "true",        "try",       "typedef",    "typeid",    "typename", "union",        "unsigned",
        "using",       "virtual",   "void",       "volatile",  "wchar_t",  "while",        "xor",
        "xor_eq",
    };
    return keywords;
}

std::string Replace(const std::string& text, char from, const std::string& to) {
    std::string result;
    for (char c : text) {
        if (c == from) {
            result += to;
        } else {
            result += c;
        }
    }
    return result;
}

/// The scope of a type inside its package, as `ItemListConfig::ItemListType`.
std::string ScopedName(const std::string& fullName, const FileDescriptor* file) {
    // The extra 1 skips the dot behind the package. For the package `protomodel.item`, 15
    // characters, the name `protomodel.item.ItemListConfig.ItemListType` is cut at 16 and becomes
    // `ItemListConfig::ItemListType`. Without a package the full name has no prefix to cut.
    std::string local = file->package().empty() ? fullName : fullName.substr(file->package().size() + 1);
    return Replace(local, '.', "::");
}

} // namespace

std::string Identifier(const std::string& name) {
    // The match is exact and case-sensitive: `class` becomes `class_`, while `Class` stays as it
    // is.
    return Keywords().count(name) != 0 ? name + "_" : name;
}

std::string Namespace(const FileDescriptor* file) {
    return Replace(file->package(), '.', "::");
}

std::string QualifiedName(const Descriptor* message) {
    // The leading `::` anchors the name at global scope, so it means the same type inside
    // `protomodel::detail` as inside the message's own namespace.
    return "::" + Namespace(message->file()) + "::" + ScopedName(message->full_name(), message->file());
}

std::string QualifiedName(const EnumDescriptor* enumType) {
    return "::" + Namespace(enumType->file()) + "::" + ScopedName(enumType->full_name(), enumType->file());
}

std::string Stem(const FileDescriptor* file) {
    const std::string& name = file->name();
    // The suffix is six characters long; a file named just `.proto` keeps its name, because
    // cutting it would leave an empty stem.
    return name.size() > 6 && name.ends_with(".proto") ? name.substr(0, name.size() - 6) : name;
}

std::string SchemaSymbol(const FileDescriptor* file) {
    std::string symbol = "file_";
    // The prefix ensures that the symbol starts with a letter even when the path starts with a
    // digit: `player/profile.proto` gives `file_player_profile_proto`.
    for (char c : file->name()) {
        // Plain ASCII ranges do not depend on the locale, and they turn each byte of a non-ASCII
        // character into an underscore.
        bool alphanumeric = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        symbol += alphanumeric ? c : '_';
    }
    return symbol;
}

std::string Unsupported(const FieldDescriptor* field) {
    switch (field->type()) {
    case FieldDescriptor::TYPE_INT32:
    case FieldDescriptor::TYPE_INT64:
    case FieldDescriptor::TYPE_UINT32:
    case FieldDescriptor::TYPE_UINT64:
    case FieldDescriptor::TYPE_BOOL:
    case FieldDescriptor::TYPE_FLOAT:
    case FieldDescriptor::TYPE_DOUBLE:
    case FieldDescriptor::TYPE_ENUM:
        // Proto3 packs repeated numbers into one length-delimited record by default, whereas the
        // message generator writes and expects a tag before each element. Lists of texts and
        // messages are never packed, so they pass.
        if (field->is_repeated()) {
            return "repeated numbers are not supported";
        }
        break;
    case FieldDescriptor::TYPE_STRING:
    case FieldDescriptor::TYPE_BYTES:
    case FieldDescriptor::TYPE_MESSAGE:
        break;
    // Catches the remaining protobuf types, such as the fixed-width and zigzag integers and
    // groups, for which ValueCode has no branch.
    default:
        return std::string("the type ") + field->type_name() + " is not supported";
    }
    // Protobuf wraps a proto3 `optional` field in a synthetic oneof. This call ignores that
    // wrapper, so such a field gets past here and is refused below with its own reason.
    if (field->real_containing_oneof() != nullptr) {
        return "oneof is not supported";
    }
    if (field->has_optional_keyword()) {
        return "optional scalars are not supported";
    }
    return "";
}

// Names the type of a single value. For a repeated field that is the element type, and the caller
// adds the vector or map around it; the default branch serves texts and bytes.
std::string ValueCode::Type() const {
    switch (_field->type()) {
    case FieldDescriptor::TYPE_INT32:
        return "std::int32_t";
    case FieldDescriptor::TYPE_INT64:
        return "std::int64_t";
    case FieldDescriptor::TYPE_UINT32:
        return "std::uint32_t";
    case FieldDescriptor::TYPE_UINT64:
        return "std::uint64_t";
    case FieldDescriptor::TYPE_BOOL:
        return "bool";
    case FieldDescriptor::TYPE_FLOAT:
        return "float";
    case FieldDescriptor::TYPE_DOUBLE:
        return "double";
    case FieldDescriptor::TYPE_ENUM:
        return QualifiedName(_field->enum_type());
    case FieldDescriptor::TYPE_MESSAGE:
        return QualifiedName(_field->message_type());
    default:
        return "std::string";
    }
}

int ValueCode::WireType() const {
    // Protobuf wire types: 5 is four fixed bytes, 1 is eight fixed bytes, 2 is a length followed
    // by that many bytes, and 0 is a varint, used here for integers, bools and enums.
    switch (_field->type()) {
    case FieldDescriptor::TYPE_FLOAT:
        return 5;
    case FieldDescriptor::TYPE_DOUBLE:
        return 1;
    case FieldDescriptor::TYPE_STRING:
    case FieldDescriptor::TYPE_BYTES:
    case FieldDescriptor::TYPE_MESSAGE:
        return 2;
    default:
        return 0;
    }
}

std::uint32_t ValueCode::Tag() const {
    // The wire type fills the low three bits and the field number the rest: a text field with
    // number 16 gives (16 << 3) | 2 = 130, or 0x82.
    return (static_cast<std::uint32_t>(_field->number()) << 3) | static_cast<std::uint32_t>(WireType());
}

std::size_t ValueCode::TagSize() const {
    std::size_t size = 1;
    // A varint carries seven bits a byte. Tag 130 is at least 0x80, shifts to 1 and so takes two
    // bytes; field numbers 1 to 15 stay below 0x80 and take one.
    for (std::uint32_t tag = Tag(); tag >= 0x80; tag >>= 7) {
        ++size;
    }
    return size;
}

std::string ValueCode::Declaration(const std::string& name) const {
    switch (_field->type()) {
    case FieldDescriptor::TYPE_STRING:
    case FieldDescriptor::TYPE_BYTES:
        return "std::string " + name + "{};";
    case FieldDescriptor::TYPE_MESSAGE:
        // A message needs std::optional because an absent one differs from one that is present
        // with default contents; the other types have no such state and start at zero or empty.
        return "std::optional<" + Type() + "> " + name + "{};";
    case FieldDescriptor::TYPE_BOOL:
        return "bool " + name + " = false;";
    case FieldDescriptor::TYPE_ENUM:
        return Type() + " " + name + "{};";
    default:
        return Type() + " " + name + " = 0;";
    }
}

std::string ValueCode::NotDefault(const std::string& value) const {
    switch (_field->type()) {
    case FieldDescriptor::TYPE_STRING:
    case FieldDescriptor::TYPE_BYTES:
        return "!" + value + ".empty()";
    case FieldDescriptor::TYPE_BOOL:
        return value;
    case FieldDescriptor::TYPE_FLOAT:
        // Comparing bits keeps negative zero: -0.0f equals 0 as a number but has the bits
        // 0x80000000, so a plain `!= 0` would drop it from the encoding.
        return "std::bit_cast<std::uint32_t>(" + value + ") != 0";
    case FieldDescriptor::TYPE_DOUBLE:
        return "std::bit_cast<std::uint64_t>(" + value + ") != 0";
    case FieldDescriptor::TYPE_ENUM:
        return "static_cast<std::int32_t>(" + value + ") != 0";
    default:
        return value + " != 0";
    }
}

std::string ValueCode::PayloadSize(const std::string& value) const {
    switch (_field->type()) {
    case FieldDescriptor::TYPE_INT32:
        // Signed types need their own helper, because protobuf sign-extends a negative int32 or
        // enum to 64 bits: -1 takes ten bytes as a varint, not five.
        return "pmd::Int32Size(" + value + ")";
    case FieldDescriptor::TYPE_INT64:
        return "pmd::Int64Size(" + value + ")";
    case FieldDescriptor::TYPE_UINT32:
    case FieldDescriptor::TYPE_UINT64:
        return "pmd::VarintSize(" + value + ")";
    case FieldDescriptor::TYPE_BOOL:
        return "1";
    case FieldDescriptor::TYPE_FLOAT:
        return "4";
    case FieldDescriptor::TYPE_DOUBLE:
        return "8";
    case FieldDescriptor::TYPE_ENUM:
        return "pmd::Int32Size(static_cast<std::int32_t>(" + value + "))";
    default:
        // The caller adds nothing for the body of a text, so this one expression has to cover the
        // length prefix and the bytes behind it.
        return "pmd::LengthSize(" + value + ".size())";
    }
}

// Each statement must leave `p` just behind the bytes it wrote, since the next statement continues
// there. A branch changed here needs the same change in PayloadSize.
std::string ValueCode::Write(const std::string& value) const {
    switch (_field->type()) {
    case FieldDescriptor::TYPE_INT32:
        return "p = pmd::WriteInt32(" + value + ", p);";
    case FieldDescriptor::TYPE_INT64:
        return "p = pmd::WriteInt64(" + value + ", p);";
    case FieldDescriptor::TYPE_UINT32:
    case FieldDescriptor::TYPE_UINT64:
        return "p = pmd::WriteVarint(" + value + ", p);";
    case FieldDescriptor::TYPE_BOOL:
        return "*p++ = " + value + " ? 1 : 0;";
    case FieldDescriptor::TYPE_FLOAT:
        return "p = pmd::WriteFloat(" + value + ", p);";
    case FieldDescriptor::TYPE_DOUBLE:
        return "p = pmd::WriteDouble(" + value + ", p);";
    case FieldDescriptor::TYPE_ENUM:
        return "p = pmd::WriteInt32(static_cast<std::int32_t>(" + value + "), p);";
    default:
        return "p = pmd::WriteString(" + value + ", p);";
    }
}

// `target` may be an expression with a side effect, such as `message.names.emplace_back()`, so a
// snippet must use it exactly once; a second use would add another element.
std::string ValueCode::Read(const std::string& target) const {
    switch (_field->type()) {
    case FieldDescriptor::TYPE_INT32:
        return target + " = reader.ReadInt32();";
    case FieldDescriptor::TYPE_INT64:
        return target + " = reader.ReadInt64();";
    case FieldDescriptor::TYPE_UINT32:
        return target + " = static_cast<std::uint32_t>(reader.ReadVarint());";
    case FieldDescriptor::TYPE_UINT64:
        return target + " = reader.ReadVarint();";
    case FieldDescriptor::TYPE_BOOL:
        return target + " = reader.ReadBool();";
    case FieldDescriptor::TYPE_FLOAT:
        return target + " = reader.ReadFloat();";
    case FieldDescriptor::TYPE_DOUBLE:
        return target + " = reader.ReadDouble();";
    case FieldDescriptor::TYPE_ENUM:
        // Generated enums have std::int32_t as their fixed underlying type, so a number without a
        // named enumerator is still a valid value and is kept.
        return target + " = static_cast<" + Type() + ">(reader.ReadInt32());";
    default:
        return "reader.ReadString(" + target + ");";
    }
}

} // namespace generator
