/*
 * Serves both kinds of draw from one list, in order, with _next counting those used; Push can add
 * more even after the list has run out.
 */
#pragma once

#include "base/IRandom.h"

#include <algorithm>
#include <cstddef>
#include <stdexcept>
#include <vector>

namespace base {

/// Random numbers for tests: answers the given draws in order (each kept within the asked range), then fails.
class ScriptedRandom final : public IRandom {
public:
    ScriptedRandom() = default;
    explicit ScriptedRandom(std::vector<double> draws) : _draws(std::move(draws)) {}

    void Push(double draw) { _draws.push_back(draw); }
    std::size_t Remaining() const { return _draws.size() - _next; }

    float NextFloat(float min, float max) override {
        // std::clamp needs its low bound not above its high one, so a range of 5 to 3 becomes 5 to
        // 5.
        return static_cast<float>(
            std::clamp(Next(), static_cast<double>(min), static_cast<double>(std::max(min, max))));
    }
    int NextInt(int min, int max) override {
        // The cast drops the fraction: a draw of 2.9 for 1 to 6 gives 2.
        return static_cast<int>(std::clamp(Next(), static_cast<double>(min), static_cast<double>(std::max(min, max))));
    }

private:
    double Next() {
        if (_next >= _draws.size()) {
            throw std::logic_error("ScriptedRandom ran out of draws");
        }
        return _draws[_next++];
    }

    std::vector<double> _draws;
    std::size_t _next = 0;
};

} // namespace base
