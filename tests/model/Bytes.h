#pragma once

#include <cstdint>
#include <string>

// Hand-built wire format, so that tests can feed the decoder exactly the records they mean.
namespace bytes {

inline std::string Varint(std::uint64_t value) {
    std::string out;
    while (value >= 0x80) {
        out += static_cast<char>((value & 0x7f) | 0x80);
        value >>= 7;
    }
    out += static_cast<char>(value);
    return out;
}

inline std::string Tag(int field, int wireType) {
    return Varint((static_cast<std::uint64_t>(field) << 3) | static_cast<std::uint64_t>(wireType));
}

inline std::string Number(int field, std::uint64_t value) {
    return Tag(field, 0) + Varint(value);
}

inline std::string Record(int field, const std::string& payload) {
    return Tag(field, 2) + Varint(payload.size()) + payload;
}

} // namespace bytes
