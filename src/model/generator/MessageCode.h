/*
 * Turns one message descriptor into C++ text, with a helper that carries schema comments over into
 * the output. The caller places the parts: the declaration, the codec declaration, which goes into
 * another namespace of the header, and the definitions, which go into the source. All output goes
 * to the Code passed in, so the methods are const and a fresh instance can be made for each part.
 */
#pragma once

#include "Code.h"
#include "FieldCode.h"

#include <string>

namespace generator {

/// Writes the declaration and the definitions of one generated message.
class MessageCode {
public:
    explicit MessageCode(const Descriptor* message) : _message(message), _type(QualifiedName(message)) {}

    void Declare(Code& code) const;
    void DeclareCodec(Code& code) const;
    void Define(Code& code) const;

private:
    void DefineSize(Code& code) const;
    void DefineWrite(Code& code) const;
    void DefineMerge(Code& code) const;
    void DefineValueOperations(Code& code) const;

    void SizeOfField(Code& code, const FieldDescriptor* field) const;
    void WriteField(Code& code, const FieldDescriptor* field) const;
    void MergeField(Code& code, const FieldDescriptor* field) const;
    void SizeOfMap(Code& code, const FieldDescriptor* field) const;
    void WriteMap(Code& code, const FieldDescriptor* field) const;
    void MergeMap(Code& code, const FieldDescriptor* field) const;

    // Borrowed, not owned: the descriptor must outlive this object.
    const Descriptor* _message;
    std::string _type;
};

/// The member name of a field.
std::string MemberName(const FieldDescriptor* field);

/// The `///` lines of a schema element's leading comment.
template <class Element> void Comment(Code& code, const Element* element) {
    google::protobuf::SourceLocation location;
    if (!element->GetSourceLocation(&location)) {
        return;
    }
    std::string text = location.leading_comments;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) {
            end = text.size();
        }
        std::string line = text.substr(start, end - start);
        // Only one leading space goes, so deeper indentation survives; empty lines are dropped
        // below. " Id.\n\n Key.\n" gives "/// Id." and "/// Key.".
        if (!line.empty() && line.front() == ' ') {
            line.erase(0, 1);
        }
        if (!line.empty()) {
            code.Line("/// " + line);
        }
        start = end + 1;
    }
}

} // namespace generator
