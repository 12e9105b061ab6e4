#pragma once

#include <cstddef>
#include <cstdint>

namespace protomodel::detail {

class SizeCache;
class Reader;

/// The wire codec of one message type; every generated message specialises it.
template <class T> struct Codec;

} // namespace protomodel::detail
