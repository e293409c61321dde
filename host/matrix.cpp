#include "host/matrix.h"

#include <cmath>

Matrix MatrixInverse(const Matrix& m) {
  const Float det = m.Determinant();
  if (det == 0.0) return Matrix();
  // Rows of the inverse 3x3 are the cross products of the columns over the determinant.
  const Vector r1 = Cross(m.v2, m.v3) / det;
  const Vector r2 = Cross(m.v3, m.v1) / det;
  const Vector r3 = Cross(m.v1, m.v2) / det;
  Matrix inv;
  inv.v1 = Vector(r1.x, r2.x, r3.x);
  inv.v2 = Vector(r1.y, r2.y, r3.y);
  inv.v3 = Vector(r1.z, r2.z, r3.z);
  inv.off = -inv.TransformVector(m.off);
  return inv;
}

Matrix HPBToMatrix(const Vector& hpb) {
  const Float ch = std::cos(hpb.x), sh = std::sin(hpb.x);
  const Float cp = std::cos(hpb.y), sp = std::sin(hpb.y);
  const Float cb = std::cos(hpb.z), sb = std::sin(hpb.z);
  // Heading * pitch * bank; the columns are the images of the unit axes. On their own, heading
  // maps x to (ch, 0, sh) and z to (-sh, 0, ch), pitch y to (0, cp, -sp) and z to (0, sp, cp),
  // bank x to (cb, -sb, 0) and y to (sb, cb, 0).
  Matrix m;
  m.v1 = Vector(ch * cb - sh * sp * sb, -cp * sb, sh * cb + ch * sp * sb);
  m.v2 = Vector(ch * sb + sh * sp * cb, cp * cb, sh * sb - ch * sp * cb);
  m.v3 = Vector(-sh * cp, sp, ch * cp);
  return m;
}

Vector VectorToHPB(const Vector& d) {
  if (d.x == 0.0 && d.z == 0.0) {
    if (d.y == 0.0) return Vector();
    return Vector(0.0, d.y > 0.0 ? M_PI / 2 : -M_PI / 2, 0.0);
  }
  const Float h = std::atan2(-d.x, d.z);
  const Float p = std::atan2(d.y, std::sqrt(d.x * d.x + d.z * d.z));
  return Vector(h, p, 0.0);
}

Vector MatrixToHPB(const Matrix& m) {
  const Vector z = m.v3.GetNormalized();
  const Vector hp = VectorToHPB(z);
  // Bank: the turn of the x axis from the x axis of the (H, P, 0) frame toward its -y.
  const Matrix frame = HPBToMatrix(hp);
  const Vector x = m.v1.GetNormalized();
  const Float b = std::atan2(-Dot(x, frame.v2), Dot(x, frame.v1));
  return Vector(hp.x, hp.y, b);
}

Matrix ComposeMatrix(const Vector& pos, const Vector& hpb, const Vector& scale) {
  Matrix m = HPBToMatrix(hpb);
  m.v1 *= scale.x;
  m.v2 *= scale.y;
  m.v3 *= scale.z;
  m.off = pos;
  return m;
}
