#include "base/SystemRandom.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace base {

SystemRandom::SystemRandom() : _engine(std::random_device{}()) {}

float SystemRandom::NextFloat(float min, float max) {
    if (!(min < max)) {
        return min;
    }
    // uniform_real_distribution leaves out its upper end; widening by one step includes it.
    std::uniform_real_distribution<float> distribution(min, std::nextafter(max, std::numeric_limits<float>::max()));
    return std::min(distribution(_engine), max);
}

int SystemRandom::NextInt(int min, int max) {
    if (max <= min) {
        return min;
    }
    return std::uniform_int_distribution<int>(min, max)(_engine);
}

} // namespace base
