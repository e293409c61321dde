#pragma once
// A 3x4 affine matrix: offset and three axes. M * p = off + v1*p.x + v2*p.y + v3*p.z.
//
// Rotations follow the host's left-handed convention (y up, x right, z into the picture, the front
// of a model toward -z): seen from the origin looking out along an axis, a positive angle turns
// clockwise. Heading turns about y, +z toward -x; pitch about x, +y toward -z (and +z toward +y,
// so a positive pitch looks up); bank about z, +x toward -y. An object's rotation (H, P, B) nests
// them as heading * pitch * bank, so rotation (H, P, 0) puts its z axis along
// (-sin H cos P, sin P, cos H cos P). HPBToMatrix, MatrixToHPB and VectorToHPB are each other's
// inverses under this convention.
#include "host/types.h"
#include "host/vector.h"

struct Matrix {
  Vector off{0, 0, 0};
  Vector v1{1, 0, 0};
  Vector v2{0, 1, 0};
  Vector v3{0, 0, 1};

  constexpr bool operator==(const Matrix& o) const = default;

  constexpr Vector operator*(const Vector& p) const { return off + v1 * p.x + v2 * p.y + v3 * p.z; }
  constexpr Matrix operator*(const Matrix& o) const {
    Matrix r;
    r.off = *this * o.off;
    r.v1 = TransformVector(o.v1);
    r.v2 = TransformVector(o.v2);
    r.v3 = TransformVector(o.v3);
    return r;
  }
  // Applies the rotation and scale only: for directions.
  constexpr Vector TransformVector(const Vector& d) const { return v1 * d.x + v2 * d.y + v3 * d.z; }
  constexpr Float Determinant() const { return Dot(v1, Cross(v2, v3)); }
};

// Inverse of an affine matrix; the identity when the determinant is exactly 0.
HOST_API Matrix MatrixInverse(const Matrix& m);
HOST_API Matrix HPBToMatrix(const Vector& hpb);
// Rotation of a matrix's axes (assumed orthogonal) as (H, P, B).
HOST_API Vector MatrixToHPB(const Matrix& m);
// The (H, P, 0) that turns an object's z axis toward direction d.
HOST_API Vector VectorToHPB(const Vector& d);
// Matrix from position, rotation and scale, in that composition: translate * rotate * scale.
HOST_API Matrix ComposeMatrix(const Vector& pos, const Vector& hpb, const Vector& scale);
