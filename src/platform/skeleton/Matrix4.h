#pragma once

#include <array>

namespace skeleton {

/// A column-major 4x4 matrix, laid out as OpenGL takes it.
struct Matrix4 {
    std::array<float, 16> m{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    float& At(int row, int column) { return m[column * 4 + row]; }
    float At(int row, int column) const { return m[column * 4 + row]; }

    /// Maps the box to clip space -1..1 on each axis. Worked in double precision, so near and far may be the
    /// lowest and highest finite floats without the depth terms overflowing.
    static Matrix4 Orthographic(double left, double right, double bottom, double top, double near, double far);

    /// A 2D affine transform in the xy plane.
    static Matrix4 FromAffine(float a, float b, float c, float d, float tx, float ty);

    friend Matrix4 operator*(const Matrix4& p, const Matrix4& q);
    friend bool operator==(const Matrix4&, const Matrix4&) = default;
};

} // namespace skeleton
