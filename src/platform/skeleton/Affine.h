#pragma once

#include <cmath>
#include <numbers>

namespace skeleton {

struct Vec2 {
    float x = 0.0f;
    float y = 0.0f;
    friend bool operator==(const Vec2&, const Vec2&) = default;
};

/// A 2D affine transform: x' = a x + b y + tx, y' = c x + d y + ty. World y points up.
struct Affine {
    float a = 1.0f, b = 0.0f, c = 0.0f, d = 1.0f, tx = 0.0f, ty = 0.0f;

    /// Translation, then rotation (degrees, counter-clockwise), then scale, as a bone's local pose composes them.
    static Affine FromPose(float x, float y, float rotationDegrees, float scaleX, float scaleY) {
        const float radians = rotationDegrees * std::numbers::pi_v<float> / 180.0f;
        const float cosine = std::cos(radians);
        const float sine = std::sin(radians);
        return {cosine * scaleX, -sine * scaleY, sine * scaleX, cosine * scaleY, x, y};
    }

    Vec2 Apply(Vec2 p) const { return {a * p.x + b * p.y + tx, c * p.x + d * p.y + ty}; }

    friend Affine operator*(const Affine& p, const Affine& q) {
        return {p.a * q.a + p.b * q.c, p.a * q.b + p.b * q.d,          p.c * q.a + p.d * q.c,
                p.c * q.b + p.d * q.d, p.a * q.tx + p.b * q.ty + p.tx, p.c * q.tx + p.d * q.ty + p.ty};
    }
};

} // namespace skeleton
