/*
 * Colour arithmetic done channel by channel, alpha included. The default, all ones, is opaque
 * white and leaves another colour unchanged when multiplied.
 */
#pragma once

#include <algorithm>

namespace skeleton {

/// A straight (not premultiplied) RGBA colour with channels in 0..1.
struct Colour {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    friend Colour operator*(const Colour& x, const Colour& y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
    friend bool operator==(const Colour&, const Colour&) = default;

    // t is not limited: 0.25 between 0.2 and 0.6 gives 0.3, while a t outside 0..1 runs past the
    // ends.
    static Colour Lerp(const Colour& from, const Colour& to, float t) {
        return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
                from.a + (to.a - from.a) * t};
    }

    Colour Clamped() const {
        return {std::clamp(r, 0.0f, 1.0f), std::clamp(g, 0.0f, 1.0f), std::clamp(b, 0.0f, 1.0f),
                std::clamp(a, 0.0f, 1.0f)};
    }
};

} // namespace skeleton
