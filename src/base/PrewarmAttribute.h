#pragma once

namespace base {

/// Marks an event class with how many objects its pool makes up front (at least one); an event class derives
/// from it. A class without it gets one.
template <int Count> struct PrewarmAttribute {
    static constexpr int PrewarmCount = Count < 1 ? 1 : Count;
};

} // namespace base
