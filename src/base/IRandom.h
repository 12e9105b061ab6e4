#pragma once

namespace base {

/// Uniform random numbers, injected so that tests can choose the draws.
class IRandom {
public:
    virtual ~IRandom() = default;
    /// A single-precision number from min to max, both ends included.
    virtual float NextFloat(float min, float max) = 0;
    /// A whole number from min to max, both ends included.
    virtual int NextInt(int min, int max) = 0;
};

} // namespace base
