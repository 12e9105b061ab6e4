#pragma once

#include "base/IRandom.h"

#include <cstdint>
#include <random>

namespace base {

/// Random numbers from a generator seeded once per run.
class SystemRandom final : public IRandom {
public:
    SystemRandom();
    explicit SystemRandom(std::uint64_t seed) : _engine(seed) {}

    float NextFloat(float min, float max) override;
    int NextInt(int min, int max) override;

private:
    std::mt19937_64 _engine;
};

} // namespace base
