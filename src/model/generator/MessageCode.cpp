/*
 * Generates the C++ source for one message: its struct, its binary codec and its equality, JSON
 * and hash operations, appended line by line to a Code. In the generated program Size runs before
 * Write and both share a SizeCache: Size stores the length of each nested message and Write takes
 * the lengths back in the same order. The two must therefore visit the same fields, under the same
 * conditions and in the same sequence. Merge reads the encoding back tag by tag, and fields it
 * does not know travel through all three as raw bytes.
 */
#include "MessageCode.h"

#include <algorithm>
#include <google/protobuf/descriptor.pb.h>
#include <vector>

namespace generator {

namespace {

std::string Hex(std::uint32_t value) {
    static const char digits[] = "0123456789abcdef";
    std::string text;
    // The loop body runs before the test so that 0 gives `0x0` and not a bare prefix. Digits come
    // lowest first and go in at the front: 130 yields 2, then 8, hence `0x82`.
    do {
        text.insert(text.begin(), digits[value % 16]);
        value /= 16;
    } while (value != 0);
    return "0x" + text;
}

std::string MapType(const FieldDescriptor* field) {
    // Protobuf models a map as a repeated message with a key field and a value field, so both
    // types come from that entry message.
    const Descriptor* entry = field->message_type();
    return "::protomodel::Map<" + ValueCode(entry->map_key()).Type() + ", " + ValueCode(entry->map_value()).Type() +
           ">";
}

std::vector<const FieldDescriptor*> FieldsByNumber(const Descriptor* message) {
    std::vector<const FieldDescriptor*> fields;
    fields.reserve(static_cast<std::size_t>(message->field_count()));
    for (int i = 0; i < message->field_count(); ++i) {
        fields.push_back(message->field(i));
    }
    // Fields may be declared in any order in the schema. Sorting by number makes the encoded order
    // independent of that, and gives Size and Write the common sequence that the size cache needs.
    std::sort(fields.begin(), fields.end(), [](auto* a, auto* b) { return a->number() < b->number(); });
    return fields;
}

/// The encoded size of one map entry, given `key`, `value` and, for a message value, its `valueSize`.
std::string EntrySize(const FieldDescriptor* field) {
    ValueCode key(field->message_type()->map_key()), value(field->message_type()->map_value());
    std::string valuePart = value.IsMessage() ? "pmd::LengthSize(valueSize)" : value.PayloadSize("value");
    // Tag sizes are known at generation time and become literals. A map from string to int32 gives
    // `1 + pmd::LengthSize(key.size()) + 1 + pmd::Int32Size(value)`. SizeOfMap and WriteMap both
    // emit this text, so the counted and the written entry length agree.
    return std::to_string(key.TagSize()) + " + " + key.PayloadSize("key") + " + " + std::to_string(value.TagSize()) +
           " + " + valuePart;
}

} // namespace

std::string MemberName(const FieldDescriptor* field) {
    // Declaration, codec, equality and hash all take the member's name from here, so a field
    // called `class` is `class_` in each of them.
    return Identifier(field->name());
}

void MessageCode::Declare(Code& code) const {
    Comment(code, _message);
    code.Open("struct " + _message->name() + " {");
    // Nested enums come before the fields, because a member declaration can only use an enum that
    // the struct has already declared.
    for (int i = 0; i < _message->enum_type_count(); ++i) {
        const EnumDescriptor* nested = _message->enum_type(i);
        Comment(code, nested);
        code.Open("enum class " + nested->name() + " : std::int32_t {");
        for (int v = 0; v < nested->value_count(); ++v) {
            code.Line(Identifier(nested->value(v)->name()) + " = " + std::to_string(nested->value(v)->number()) + ",");
        }
        code.Close("};");
        code.Line();
    }
    for (int i = 0; i < _message->field_count(); ++i) {
        const FieldDescriptor* field = _message->field(i);
        Comment(code, field);
        if (field->options().deprecated()) {
            code.Line("/// Deprecated: kept so that stored data that holds it can still be read.");
        }
        std::string name = MemberName(field);
        // Maps are tested first: protobuf reports a map field as repeated too, so the next branch
        // would otherwise declare it as a vector of entries.
        if (field->is_map()) {
            code.Line(MapType(field) + " " + name + "{};");
        } else if (field->is_repeated()) {
            code.Line("std::vector<" + ValueCode(field).Type() + "> " + name + "{};");
        } else {
            code.Line(ValueCode(field).Declaration(name));
        }
    }
    code.Line("/// Fields that the schema does not know, as they were read; written back after the known ones.");
    // Initialised so that a positional initialiser may leave it out without a warning.
    code.Line("std::string _unknownFields{};");
    code.Line();
    code.Line("bool operator==(const " + _message->name() + "& other) const;");
    code.Line("std::string Encode() const;");
    code.Line("/// Throws protomodel::DecodeError on bytes that are not an encoding of this message.");
    code.Line("static " + _message->name() + " Decode(std::string_view bytes);");
    code.Line("std::string ToJson() const;");
    code.Line("/// Throws protomodel::DecodeError on a text that is not JSON of this message.");
    code.Line("static " + _message->name() + " FromJson(std::string_view json);");
    code.Close("};");
}

// Opens no namespace, so the caller must place the text inside the one that holds the Codec
// template. The three signatures have to match the definitions that DefineSize, DefineWrite and
// DefineMerge emit.
void MessageCode::DeclareCodec(Code& code) const {
    code.Line("template <>");
    code.Open("struct Codec<" + _type + "> {");
    code.Line("static std::size_t Size(const " + _type + "& message, SizeCache& cache);");
    code.Line("static std::uint8_t* Write(const " + _type + "& message, std::uint8_t* p, SizeCache& cache);");
    code.Line("static void Merge(" + _type + "& message, Reader& reader, int depth);");
    code.Close("};");
}

void MessageCode::Define(Code& code) const {
    code.Open("namespace protomodel::detail {");
    code.Line();
    DefineSize(code);
    code.Line();
    DefineWrite(code);
    code.Line();
    DefineMerge(code);
    code.Line();
    code.Close("} // namespace protomodel::detail");
    code.Line();
    // These definitions follow after the namespace is closed: members of the message and of
    // std::hash can only be defined from a namespace that encloses theirs, and here that is the
    // global one.
    DefineValueOperations(code);
}

void MessageCode::DefineSize(Code& code) const {
    code.Open("std::size_t Codec<" + _type + ">::Size(const " + _type + "& message, SizeCache& cache) {");
    code.Line("std::size_t n = 0;");
    for (const FieldDescriptor* field : FieldsByNumber(_message)) {
        SizeOfField(code, field);
    }
    // Unknown fields count without a tag or length of their own, because Write copies them out
    // raw.
    code.Line("return n + message._unknownFields.size();");
    code.Close();
}

void MessageCode::DefineWrite(Code& code) const {
    code.Open("std::uint8_t* Codec<" + _type + ">::Write(const " + _type +
              "& message, std::uint8_t* p, SizeCache& cache) {");
    for (const FieldDescriptor* field : FieldsByNumber(_message)) {
        WriteField(code, field);
    }
    code.Line("return pmd::WriteRaw(message._unknownFields, p);");
    code.Close();
}

void MessageCode::DefineMerge(Code& code) const {
    code.Open("void Codec<" + _type + ">::Merge(" + _type + "& message, Reader& reader, int depth) {");
    // A message without nested messages or maps never uses `depth`; the cast keeps the compiler
    // from warning about it.
    code.Line("(void)depth;");
    // A tag of 0 ends the loop; it cannot belong to a field, since field numbers start at 1.
    code.Open("while (std::uint32_t tag = reader.ReadTag()) {");
    code.Open("switch (tag) {");
    for (const FieldDescriptor* field : FieldsByNumber(_message)) {
        MergeField(code, field);
    }
    code.Line("default:");
    // The outer cases match number and wire type together, so a known number with another wire
    // type lands in the default branch. With a text field 1, whose tag is 0x0a, the tag 0x08 also
    // has number 1 and is reported instead of being kept as unknown. Without fields there is no
    // number to test and the inner switch is left out.
    if (_message->field_count() > 0) {
        code.Open("switch (tag >> 3) {");
        for (const FieldDescriptor* field : FieldsByNumber(_message)) {
            code.Line("case " + std::to_string(field->number()) + ":");
        }
        code.Line("    Reader::WrongWireType(tag);");
        code.Line("default:");
        code.Line("    break;");
        code.Close();
    }
    code.Line("reader.KeepUnknown(tag, message._unknownFields);");
    // The three closing braces end the tag switch, the read loop and the function.
    code.Close();
    code.Close();
    code.Close();
}

void MessageCode::SizeOfField(Code& code, const FieldDescriptor* field) const {
    if (field->is_map()) {
        SizeOfMap(code, field);
        return;
    }
    ValueCode value(field);
    std::string member = "message." + MemberName(field);
    std::string tagSize = std::to_string(value.TagSize());
    if (value.IsMessage()) {
        std::string sub = "pmd::Codec<" + value.Type() + ">::Size(";
        if (field->is_repeated()) {
            code.Open("for (const auto& element : " + member + ") {");
            // The slot is reserved before the nested Size call, which reserves slots for its own
            // children. If A holds B and B holds C, the slots are B, C although C is filled first;
            // Write needs them in that order because a message's length precedes its contents.
            code.Line("std::size_t slot = cache.Reserve();");
            code.Line("std::size_t size = " + sub + "element, cache);");
        } else {
            code.Open("if (" + member + ") {");
            code.Line("std::size_t slot = cache.Reserve();");
            code.Line("std::size_t size = " + sub + "*" + member + ", cache);");
        }
        code.Line("cache.Fill(slot, size);");
        code.Line("n += " + tagSize + " + pmd::LengthSize(size);");
        code.Close();
    } else if (field->is_repeated()) {
        // List elements are counted even when they are empty; skipping them would shorten the list
        // on the way back.
        code.Open("for (const auto& element : " + member + ") {");
        code.Line("n += " + tagSize + " + " + value.PayloadSize("element") + ";");
        code.Close();
    } else {
        // A singular value equal to its default is left out of the encoding, and a reader gets it
        // back from the member's initialiser.
        code.Open("if (" + value.NotDefault(member) + ") {");
        code.Line("n += " + tagSize + " + " + value.PayloadSize(member) + ";");
        code.Close();
    }
}

// Mirrors SizeOfField branch for branch. A condition that differed between them would make the
// byte count wrong or hand a nested message the length of another one.
void MessageCode::WriteField(Code& code, const FieldDescriptor* field) const {
    if (field->is_map()) {
        WriteMap(code, field);
        return;
    }
    ValueCode value(field);
    std::string member = "message." + MemberName(field);
    std::string tag = "p = pmd::WriteTag(" + Hex(value.Tag()) + ", p);";
    if (value.IsMessage()) {
        std::string sub = "p = pmd::Codec<" + value.Type() + ">::Write(";
        if (field->is_repeated()) {
            code.Open("for (const auto& element : " + member + ") {");
            code.Line(tag);
            // The length comes from the cache, so a nested message is not measured again at each
            // level. It must be taken before the nested Write, which goes on to take the lengths
            // of its own children.
            code.Line("p = pmd::WriteVarint(cache.Next(), p);");
            code.Line(sub + "element, p, cache);");
        } else {
            code.Open("if (" + member + ") {");
            code.Line(tag);
            code.Line("p = pmd::WriteVarint(cache.Next(), p);");
            code.Line(sub + "*" + member + ", p, cache);");
        }
        code.Close();
    } else if (field->is_repeated()) {
        code.Open("for (const auto& element : " + member + ") {");
        code.Line(tag);
        code.Line(value.Write("element"));
        code.Close();
    } else {
        code.Open("if (" + value.NotDefault(member) + ") {");
        code.Line(tag);
        code.Line(value.Write(member));
        code.Close();
    }
}

void MessageCode::MergeField(Code& code, const FieldDescriptor* field) const {
    if (field->is_map()) {
        MergeMap(code, field);
        return;
    }
    ValueCode value(field);
    std::string member = "message." + MemberName(field);
    // The case has its own braces because it may declare `limit`; C++ forbids jumping to a later
    // case past an initialised variable that is still in scope.
    code.Open("case " + Hex(value.Tag()) + ": {");
    if (value.IsMessage()) {
        code.Line("int limit = reader.BeginRecord(depth);");
        // A list gets a new element per record. A singular message that occurs twice is merged
        // into the one already there, as protobuf prescribes, so fields set by the first record
        // and absent from the second survive.
        std::string target = field->is_repeated() ? member + ".emplace_back()"
                                                  : "(" + member + " ? *" + member + " : " + member + ".emplace())";
        code.Line("pmd::Codec<" + value.Type() + ">::Merge(" + target + ", reader, depth + 1);");
        code.Line("reader.EndRecord(limit);");
    } else if (field->is_repeated()) {
        code.Line(value.Read(member + ".emplace_back()"));
    } else {
        code.Line(value.Read(member));
    }
    code.Line("break;");
    code.Close();
}

// A map is written as one entry record per element, in map order, with the key as field 1 and the value as
// field 2; both are always written.
void MessageCode::SizeOfMap(Code& code, const FieldDescriptor* field) const {
    ValueCode entry(field), value(field->message_type()->map_value());
    code.Open("for (const auto& [key, value] : message." + MemberName(field) + ") {");
    // Only message values go through the cache. WriteMap takes a cached size under the same
    // condition, so the two tests must stay alike.
    if (value.IsMessage()) {
        code.Line("std::size_t slot = cache.Reserve();");
        code.Line("std::size_t valueSize = pmd::Codec<" + value.Type() + ">::Size(value, cache);");
        code.Line("cache.Fill(slot, valueSize);");
    }
    // `entry` is the body of the record; its own tag and length prefix are added on the next line.
    // For the key `ab` and the int32 value 5 the body is 1 + 3 + 1 + 1 = 6 bytes, and with a
    // one-byte field tag the whole record is 8.
    code.Line("std::size_t entry = " + EntrySize(field) + ";");
    code.Line("n += " + std::to_string(entry.TagSize()) + " + pmd::LengthSize(entry);");
    code.Close();
}

void MessageCode::WriteMap(Code& code, const FieldDescriptor* field) const {
    ValueCode entry(field), key(field->message_type()->map_key()), value(field->message_type()->map_value());
    code.Open("for (const auto& [key, value] : message." + MemberName(field) + ") {");
    if (value.IsMessage()) {
        // Taken once and held in a variable, because it is needed twice: inside the entry size,
        // whose text names `valueSize`, and as the length prefix of the value.
        code.Line("std::size_t valueSize = cache.Next();");
    }
    code.Line("std::size_t entry = " + EntrySize(field) + ";");
    code.Line("p = pmd::WriteTag(" + Hex(entry.Tag()) + ", p);");
    code.Line("p = pmd::WriteVarint(entry, p);");
    code.Line("p = pmd::WriteTag(" + Hex(key.Tag()) + ", p);");
    code.Line(key.Write("key"));
    code.Line("p = pmd::WriteTag(" + Hex(value.Tag()) + ", p);");
    if (value.IsMessage()) {
        code.Line("p = pmd::WriteVarint(valueSize, p);");
        code.Line("p = pmd::Codec<" + value.Type() + ">::Write(value, p, cache);");
    } else {
        code.Line(value.Write("value"));
    }
    code.Close();
}

// A key read before takes the later value in its old place; a missing key or value reads as its default.
void MessageCode::MergeMap(Code& code, const FieldDescriptor* field) const {
    ValueCode entry(field), key(field->message_type()->map_key()), value(field->message_type()->map_value());
    code.Open("case " + Hex(entry.Tag()) + ": {");
    code.Line("int limit = reader.BeginRecord(depth);");
    // Key and value are fresh for each entry, so nothing carries over from the entry before when
    // one of them is missing.
    code.Line(key.Type() + " key{};");
    code.Line(value.Type() + " value{};");
    code.Open("while (std::uint32_t entryTag = reader.ReadTag()) {");
    code.Open("switch (entryTag) {");
    code.Line("case " + Hex(key.Tag()) + ":");
    code.Line("    " + key.Read("key"));
    code.Line("    break;");
    code.Open("case " + Hex(value.Tag()) + ": {");
    if (value.IsMessage()) {
        code.Line("int valueLimit = reader.BeginRecord(depth + 1);");
        // The value lies two records below the message, inside the entry and then inside its own
        // record, so the depth grows by 2 here and by 1 for the BeginRecord above.
        code.Line("pmd::Codec<" + value.Type() + ">::Merge(value, reader, depth + 2);");
        code.Line("reader.EndRecord(valueLimit);");
    } else {
        code.Line(value.Read("value"));
    }
    code.Line("break;");
    code.Close();
    code.Open("default:");
    // Numbers 1 and 2 are the key and value, so reaching this branch with one of them means a
    // different wire type. Other fields are skipped and not kept as a message's are, since a map
    // element has nowhere to store them.
    code.Open("if ((entryTag >> 3) == 1 || (entryTag >> 3) == 2) {");
    code.Line("Reader::WrongWireType(entryTag);");
    code.Close();
    code.Line("reader.SkipUnknown(entryTag);");
    // Only restores the indentation that Open added for the label; a `default:` has no brace to
    // close.
    code.Dedent();
    code.Close();
    code.Close();
    code.Line("reader.EndRecord(limit);");
    // Stored only after the whole entry is read, because the value may come before the key in the
    // encoding.
    code.Line("message." + MemberName(field) + ".Set(std::move(key), std::move(value));");
    code.Line("break;");
    code.Close();
}

void MessageCode::DefineValueOperations(Code& code) const {
    std::string name = _message->name();
    // Has no leading `::` because it follows a return type: `std::string ::protomodel` would be
    // read as the single name `std::string::protomodel`.
    std::string scope = Namespace(_message->file()) + "::" + name;
    code.Open("bool " + scope + "::operator==(const " + name + "& other) const {");
    std::string condition;
    for (int i = 0; i < _message->field_count(); ++i) {
        std::string member = MemberName(_message->field(i));
        // Each comparison ends in `&&`, which the unknown fields complete below; in a message
        // without fields that last comparison stands alone.
        condition.append("pmd::Equal(").append(member).append(", other.").append(member).append(") && ");
    }
    code.Line("return " + condition + "_unknownFields == other._unknownFields;");
    code.Close();
    code.Line();
    code.Open("std::string " + scope + "::Encode() const {");
    code.Line("return pmd::EncodeMessage(*this);");
    code.Close();
    code.Line();
    // The return type comes before the class scope begins and needs the full name, while the body
    // can use the short one.
    code.Open(scope + " " + scope + "::Decode(std::string_view bytes) {");
    code.Line("return pmd::DecodeMessage<" + name + ">(bytes);");
    code.Close();
    code.Line();
    std::string schema = "pmd::schemas::" + SchemaSymbol(_message->file());
    code.Open("std::string " + scope + "::ToJson() const {");
    // JSON is converted through the binary encoding in both directions, so the message needs no
    // JSON code per field. The schema symbol and the dotted full name tell the converter which
    // message the bytes hold.
    code.Line("return pmd::BinaryToJson(" + schema + ", \"" + _message->full_name() + "\", Encode());");
    code.Close();
    code.Line();
    code.Open(scope + " " + scope + "::FromJson(std::string_view json) {");
    code.Line("return Decode(pmd::JsonToBinary(" + schema + ", \"" + _message->full_name() + "\", json));");
    code.Close();
    code.Line();
    code.Open("std::size_t std::hash<" + _type + ">::operator()(const " + _type + "& message) const noexcept {");
    code.Line("std::size_t seed = " + std::to_string(_message->field_count()) + ";");
    // The hash covers the same members as operator==, unknown fields included. A member added to
    // the hash but not to the comparison could give equal messages different hashes and break
    // lookups such as that of SkinsBySkinType.
    for (int i = 0; i < _message->field_count(); ++i) {
        code.Line("pmd::HashCombine(seed, pmd::Hash(message." + MemberName(_message->field(i)) + "));");
    }
    code.Line("pmd::HashCombine(seed, pmd::Hash(message._unknownFields));");
    code.Line("return seed;");
    code.Close();
}

} // namespace generator
