// Orthographic projections and the product of matrices.
#include "engine/render/Matrix4x4.h"

// Builds orthographic and affine matrices and combines them, addressing elements through at(row,
// column) so the column-major storage stays hidden. Ortho needs the two ends of each range to
// differ, since it divides by their distance.
Matrix4x4 Matrix4x4::Ortho(float left, float right, float bottom, float top, float zNear, float zFar) {
    Matrix4x4 r;
    // With left 0 and right 800 the scale is 0.0025 and the offset -1, so x = 0 gives -1 and x =
    // 800 gives 1.
    r.at(0, 0) = 2.0f / (right - left);
    r.at(1, 1) = 2.0f / (top - bottom);
    r.at(2, 2) = 2.0f / (zFar - zNear);
    r.at(0, 3) = -(right + left) / (right - left);
    r.at(1, 3) = -(top + bottom) / (top - bottom);
    r.at(2, 3) = -(zFar + zNear) / (zFar - zNear);
    return r;
}

Matrix4x4 Matrix4x4::FromAffine(const Affine2D& a) {
    Matrix4x4 r;
    r.at(0, 0) = a.a;
    r.at(1, 0) = a.b;
    r.at(0, 1) = a.c;
    r.at(1, 1) = a.d;
    r.at(2, 2) = a.sz;
    r.at(0, 3) = a.tx;
    r.at(1, 3) = a.ty;
    r.at(2, 3) = a.tz;
    return r;
}

// The right-hand matrix applies first: (A * B) maps a point by B, then by A.
Matrix4x4 Matrix4x4::operator*(const Matrix4x4& o) const {
    Matrix4x4 r;
    for (int row = 0; row < 4; ++row) {
        for (int col = 0; col < 4; ++col) {
            float sum = 0.0f;
            for (int k = 0; k < 4; ++k) {
                sum += at(row, k) * o.at(k, col);
            }
            r.at(row, col) = sum;
        }
    }
    return r;
}

Vector3 Matrix4x4::MultiplyPoint(Vector3 p) const {
    return {at(0, 0) * p.x + at(0, 1) * p.y + at(0, 2) * p.z + at(0, 3),
            at(1, 0) * p.x + at(1, 1) * p.y + at(1, 2) * p.z + at(1, 3),
            at(2, 0) * p.x + at(2, 1) * p.y + at(2, 2) * p.z + at(2, 3)};
}
