#pragma once

#include <stdexcept>

namespace protomodel {

/// Bytes or a JSON text that are not a valid encoding of the message asked for.
class DecodeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Adding a key that a map already holds.
class DuplicateKeyError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

/// Reading a map by a key that it does not hold.
class MissingKeyError : public std::out_of_range {
public:
    using std::out_of_range::out_of_range;
};

} // namespace protomodel
