/*
 * Opens a protobuf stream over the caller's bytes and handles the fields that a codec cannot
 * match, either storing them for later or stepping over them. Malformed input leaves here as a
 * DecodeError. The reader views the buffer without copying it, so the bytes must outlive the
 * reader.
 */
#include "model/runtime/Wire.h"

#include "model/runtime/Errors.h"

#include <climits>
#include <google/protobuf/wire_format_lite.h>

namespace protomodel::detail {

namespace {

using google::protobuf::internal::WireFormatLite;

const std::uint8_t* Bytes(std::string_view bytes) {
    return reinterpret_cast<const std::uint8_t*>(bytes.data());
}

// The protobuf stream takes its size as an int, so a larger input has to be refused before the
// cast could change its value.
int CheckedSize(std::string_view bytes) {
    if (bytes.size() > static_cast<std::size_t>(INT_MAX)) {
        throw DecodeError("Cannot decode a message: the input is larger than 2 GiB");
    }
    return static_cast<int>(bytes.size());
}

} // namespace

// _in is built from _data, which works because _data is declared first in the class.
Reader::Reader(std::string_view bytes) : _data(Bytes(bytes)), _in(_data, CheckedSize(bytes)) {
    // A limit at the end of the input lets every length be checked against what is left.
    _in.PushLimit(static_cast<int>(bytes.size()));
}

void Reader::KeepUnknown(std::uint32_t tag, std::string& unknown) {
    if (WireFormatLite::GetTagFieldNumber(tag) == 0) {
        Fail("field number 0");
    }
    // The tag has already been consumed, so this position is the start of the payload, and the tag
    // has to be encoded again below.
    int start = _in.CurrentPosition();
    if (!WireFormatLite::SkipField(&_in, tag)) {
        Fail("a malformed field");
    }
    // A 32-bit tag needs at most 5 varint bytes, so 8 are enough. Tag 8000 (field 1000, wire type
    // 0) becomes the two bytes C0 3E.
    std::uint8_t tagBytes[8];
    std::uint8_t* tagEnd = Out::WriteTagToArray(tag, tagBytes);
    unknown.append(reinterpret_cast<const char*>(tagBytes), static_cast<std::size_t>(tagEnd - tagBytes));
    unknown.append(reinterpret_cast<const char*>(_data + start),
                   static_cast<std::size_t>(_in.CurrentPosition() - start));
}

void Reader::SkipUnknown(std::uint32_t tag) {
    if (WireFormatLite::GetTagFieldNumber(tag) == 0) {
        Fail("field number 0");
    }
    if (!WireFormatLite::SkipField(&_in, tag)) {
        Fail("a malformed field");
    }
}

void Reader::WrongWireType(std::uint32_t tag) {
    // The low three bits of a tag are the wire type and the rest is the field number: tag 26 is
    // field 3 with wire type 2.
    throw DecodeError("Cannot decode a message: field " + std::to_string(WireFormatLite::GetTagFieldNumber(tag)) +
                      " has the wrong wire type " + std::to_string(tag & 7));
}

void Reader::Fail(const char* what) {
    throw DecodeError(std::string("Cannot decode a message: ") + what);
}

} // namespace protomodel::detail
