/*
 * Builds and multiplies the matrices that place and project geometry. Both builders start from the
 * identity, so cells they do not set keep its 0 or 1.
 */
#include "platform/skeleton/Matrix4.h"

namespace skeleton {

// Opposite edges must differ, since each half-span is a divisor. With left 0 and right 200 the
// scale is 0.01 and the offset -1, so x = 200 lands on 1.
Matrix4 Matrix4::Orthographic(double left, double right, double bottom, double top, double near, double far) {
    // far - near can exceed the float range, but not the double one; half-spans avoid even that.
    const double halfWidth = right / 2 - left / 2;
    const double halfHeight = top / 2 - bottom / 2;
    const double halfDepth = far / 2 - near / 2;
    Matrix4 result;
    result.At(0, 0) = static_cast<float>(1.0 / halfWidth);
    result.At(1, 1) = static_cast<float>(1.0 / halfHeight);
    // The minus sign makes the view look down negative z: z = -near maps to -1 and z = -far to 1.
    result.At(2, 2) = static_cast<float>(-1.0 / halfDepth);
    result.At(0, 3) = static_cast<float>(-(right / 2 + left / 2) / halfWidth);
    result.At(1, 3) = static_cast<float>(-(top / 2 + bottom / 2) / halfHeight);
    result.At(2, 3) = static_cast<float>(-(far / 2 + near / 2) / halfDepth);
    return result;
}

Matrix4 Matrix4::FromAffine(float a, float b, float c, float d, float tx, float ty) {
    Matrix4 result;
    result.At(0, 0) = a;
    result.At(0, 1) = b;
    result.At(1, 0) = c;
    result.At(1, 1) = d;
    result.At(0, 3) = tx;
    result.At(1, 3) = ty;
    return result;
}

// Row by column, so with column vectors p * q applies q first.
Matrix4 operator*(const Matrix4& p, const Matrix4& q) {
    Matrix4 result;
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            float sum = 0.0f;
            for (int k = 0; k < 4; ++k) {
                sum += p.At(row, k) * q.At(k, column);
            }
            result.At(row, column) = sum;
        }
    }
    return result;
}

} // namespace skeleton
