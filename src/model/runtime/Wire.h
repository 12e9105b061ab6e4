#pragma once

// The wire format helpers that generated codecs are built from. Only generated sources include this header.

#include "model/runtime/Codec.h"

#include <bit>
#include <cstddef>
#include <cstdint>
#include <google/protobuf/io/coded_stream.h>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace protomodel::detail {

/// Nesting deeper than this many messages is taken as malformed input.
inline constexpr int kMaxDepth = 100;

/// The sizes of the nested records of one message, noted in the order the writer meets them, so that each size
/// is computed once.
class SizeCache {
public:
    std::size_t Reserve() {
        _sizes.push_back(0);
        return _sizes.size() - 1;
    }
    void Fill(std::size_t slot, std::size_t size) { _sizes[slot] = size; }
    std::size_t Next() { return _sizes[_next++]; }

private:
    std::vector<std::size_t> _sizes;
    std::size_t _next = 0;
};

using Out = google::protobuf::io::CodedOutputStream;

inline std::size_t VarintSize(std::uint64_t value) {
    return Out::VarintSize64(value);
}
inline std::size_t Int32Size(std::int32_t value) {
    return Out::VarintSize32SignExtended(value);
}
inline std::size_t Int64Size(std::int64_t value) {
    return Out::VarintSize64(static_cast<std::uint64_t>(value));
}
inline std::size_t LengthSize(std::size_t length) {
    return Out::VarintSize64(length) + length;
}

inline std::uint8_t* WriteVarint(std::uint64_t value, std::uint8_t* p) {
    return Out::WriteVarint64ToArray(value, p);
}
inline std::uint8_t* WriteTag(std::uint32_t tag, std::uint8_t* p) {
    return Out::WriteTagToArray(tag, p);
}
inline std::uint8_t* WriteInt32(std::int32_t value, std::uint8_t* p) {
    return Out::WriteVarint32SignExtendedToArray(value, p);
}
inline std::uint8_t* WriteInt64(std::int64_t value, std::uint8_t* p) {
    return Out::WriteVarint64ToArray(static_cast<std::uint64_t>(value), p);
}
inline std::uint8_t* WriteFloat(float value, std::uint8_t* p) {
    return Out::WriteLittleEndian32ToArray(std::bit_cast<std::uint32_t>(value), p);
}
inline std::uint8_t* WriteDouble(double value, std::uint8_t* p) {
    return Out::WriteLittleEndian64ToArray(std::bit_cast<std::uint64_t>(value), p);
}
inline std::uint8_t* WriteString(const std::string& value, std::uint8_t* p) {
    return Out::WriteStringWithSizeToArray(value, p);
}
inline std::uint8_t* WriteRaw(const std::string& bytes, std::uint8_t* p) {
    return Out::WriteRawToArray(bytes.data(), static_cast<int>(bytes.size()), p);
}

/// Reads one encoded message from a contiguous buffer; every fault in the bytes throws DecodeError.
class Reader {
public:
    explicit Reader(std::string_view bytes);

    /// The next tag, or 0 at the end of the current message.
    std::uint32_t ReadTag() {
        if (_in.ExpectAtEnd()) {
            return 0;
        }
        std::uint32_t tag = _in.ReadTagNoLastTag();
        if (tag == 0) [[unlikely]] {
            Fail("an invalid tag");
        }
        return tag;
    }

    std::uint64_t ReadVarint() {
        std::uint64_t value;
        if (!_in.ReadVarint64(&value)) [[unlikely]] {
            Fail("a truncated number");
        }
        return value;
    }
    std::int32_t ReadInt32() {
        std::uint32_t value;
        if (!_in.ReadVarint32(&value)) [[unlikely]] {
            Fail("a truncated number");
        }
        return static_cast<std::int32_t>(value);
    }
    std::int64_t ReadInt64() { return static_cast<std::int64_t>(ReadVarint()); }
    bool ReadBool() { return ReadVarint() != 0; }
    float ReadFloat() {
        std::uint32_t bits;
        if (!_in.ReadLittleEndian32(&bits)) [[unlikely]] {
            Fail("a truncated number");
        }
        return std::bit_cast<float>(bits);
    }
    double ReadDouble() {
        std::uint64_t bits;
        if (!_in.ReadLittleEndian64(&bits)) [[unlikely]] {
            Fail("a truncated number");
        }
        return std::bit_cast<double>(bits);
    }
    void ReadString(std::string& value) {
        int length = ReadLength();
        if (!_in.ReadString(&value, length)) [[unlikely]] {
            Fail("a truncated text");
        }
    }

    /// Enters a length-delimited record; answers what EndRecord takes back.
    int BeginRecord(int depth) {
        if (depth >= kMaxDepth) [[unlikely]] {
            Fail("messages nested too deeply");
        }
        return _in.PushLimit(ReadLength());
    }
    void EndRecord(int limit) { _in.PopLimit(limit); }

    /// Keeps a field that the schema does not know, tag and payload, as the bytes it was read from.
    void KeepUnknown(std::uint32_t tag, std::string& unknown);
    /// Skips a field of a map entry other than its key and value.
    void SkipUnknown(std::uint32_t tag);
    /// A known field number carrying a wire type that the field cannot have.
    [[noreturn]] static void WrongWireType(std::uint32_t tag);

private:
    /// The length of a record, which must fit in what is left of the enclosing one.
    int ReadLength() {
        std::uint64_t length;
        if (!_in.ReadVarint64(&length) || length > static_cast<std::uint64_t>(_in.BytesUntilLimit())) [[unlikely]] {
            Fail("a record longer than its input");
        }
        return static_cast<int>(length);
    }
    [[noreturn]] static void Fail(const char* what);

    const std::uint8_t* _data;
    google::protobuf::io::CodedInputStream _in;
};

template <class T> std::string EncodeMessage(const T& message) {
    SizeCache cache;
    std::size_t size = Codec<T>::Size(message, cache);
    if (size > static_cast<std::size_t>(INT32_MAX)) {
        throw std::length_error("A message cannot be encoded in more than 2 GiB");
    }
    std::string bytes(size, '\0');
    Codec<T>::Write(message, reinterpret_cast<std::uint8_t*>(bytes.data()), cache);
    return bytes;
}

template <class T> T DecodeMessage(std::string_view bytes) {
    T message;
    Reader reader(bytes);
    Codec<T>::Merge(message, reader, 0);
    return message;
}

} // namespace protomodel::detail
